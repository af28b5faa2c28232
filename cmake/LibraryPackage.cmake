# The libraries as a package for other programs: find_package(baseconv) gives baseconv::decimal
# (BigDecimal), baseconv::classic (the window's converter, also under its old name
# baseconv::convert), baseconv::exact (the exact converter) and baseconv::digits (the alphabet the
# two converters share), with their public headers in include/baseconv; pkg-config gives the same
# as `baseconv`. These files, and the licence, form the Development component, which the programs'
# packages leave out.
include(CMakePackageConfigHelpers)

set(BASECONV_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/baseconv)

install(TARGETS baseconv_config digits decimal classic convert exact EXPORT baseconvTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
                NAMELINK_COMPONENT Development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
# The window's converter's library under its old name, for programs that link it by hand
# (-lbaseconv-convert) and, in a shared build, for those already linked to it: links to the
# classic library's files. Windows programs name their DLLs themselves, so no links there.
if(NOT WIN32)
    set(classic_files "$<TARGET_LINKER_FILE_NAME:classic>")
    if(BUILD_SHARED_LIBS)
        list(APPEND classic_files "$<TARGET_SONAME_FILE_NAME:classic>")
    endif()
    install(CODE "
        set(libdir \"${CMAKE_INSTALL_LIBDIR}\")
        if(NOT IS_ABSOLUTE \"\${libdir}\")
            set(libdir \"\${CMAKE_INSTALL_PREFIX}/\${libdir}\")
        endif()
        foreach(file IN ITEMS ${classic_files})
            string(REPLACE baseconv-classic baseconv-convert old \"\${file}\")
            message(STATUS \"Installing: \$ENV{DESTDIR}\${libdir}/\${old} -> \${file}\")
            file(CREATE_LINK \"\${file}\" \"\$ENV{DESTDIR}\${libdir}/\${old}\" SYMBOLIC)
        endforeach()" COMPONENT Development)
endif()

install(EXPORT baseconvTargets NAMESPACE baseconv:: DESTINATION ${BASECONV_PACKAGE_DIR}
        COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/baseconvConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/baseconvConfig.cmake
                              INSTALL_DESTINATION ${BASECONV_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/baseconvConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/baseconvConfig.cmake
              ${PROJECT_BINARY_DIR}/baseconvConfigVersion.cmake
        DESTINATION ${BASECONV_PACKAGE_DIR} COMPONENT Development)

# The pkg-config file finds its prefix from its own place, so the installed tree can move.
if(BASECONV_BIGINT STREQUAL "gmp")
    set(BASECONV_PC_REQUIRES "Requires: gmpxx")
else()
    set(BASECONV_PC_REQUIRES "")
endif()
file(RELATIVE_PATH BASECONV_PC_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/baseconv.pc.in ${PROJECT_BINARY_DIR}/baseconv.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/baseconv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Development)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/baseconv
        COMPONENT Development)

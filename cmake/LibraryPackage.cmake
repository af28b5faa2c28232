# The libraries as a CMake package for other programs: find_package(baseconv) gives
# baseconv::decimal (BigDecimal), baseconv::convert (the window's converter), baseconv::exact
# (the exact converter) and baseconv::digits (the alphabet the two converters share), with their
# public headers in include/baseconv. These files form the Development component, which the
# programs' packages leave out.
include(CMakePackageConfigHelpers)

set(BASECONV_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/baseconv)

install(TARGETS decimal digits convert exact EXPORT baseconvTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Development
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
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

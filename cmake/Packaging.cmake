# The packages, built by CPack from the install rules: a .deb from a Linux build
# (cpack -G DEB), a .zip of the Windows programs from the windows preset (cpack -G ZIP).
# The licence is installed here for both; each front end installs its own files.

# The Debian package's maintainer (and the contact of both packages).
set(BASECONV_PACKAGE_MAINTAINER "the Base Converter authors <baseconverter@example.org>" CACHE STRING
    "Name and address of the packages' maintainer")
if(WIN32)
    # Text files with Windows line ends, which every Windows editor shows as lines.
    foreach(text LICENSE app/win32/README.txt)
        get_filename_component(name ${text} NAME_WE)
        configure_file(${PROJECT_SOURCE_DIR}/${text} ${PROJECT_BINARY_DIR}/${name}.txt @ONLY
                       NEWLINE_STYLE CRLF)
        install(FILES ${PROJECT_BINARY_DIR}/${name}.txt DESTINATION .)
    endforeach()
else()
    # Debian keeps a package's licence as its copyright file, and its changelog beside it,
    # gzipped without name or time stamp.
    set(docs ${CMAKE_INSTALL_DATADIR}/doc/baseconverter)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${docs} RENAME copyright)
    set(BASECONV_MAINTAINER "${BASECONV_PACKAGE_MAINTAINER}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.in ${PROJECT_BINARY_DIR}/changelog
                   @ONLY)
    execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/changelog COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${docs})
    # What lintian reports and the package means to keep, each with its reason.
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME baseconverter)
endif()

set(CPACK_PACKAGE_NAME baseconverter)
set(CPACK_PACKAGE_VENDOR "the Base Converter authors")
set(CPACK_PACKAGE_CONTACT "${BASECONV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Number-base converter for integer and fractional numbers, bases 2 to 68")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The programs are built with debug information; the packages carry them stripped.
set(CPACK_STRIP_FILES ON)

# The packages hold the programs (the Runtime component) as one package; the libraries' headers
# and CMake package (Development) are for cmake --install.
set(CPACK_COMPONENTS_ALL Runtime)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON) # the .zip unpacks into one folder
else()
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "baseconverter is a window that shows a number in another base as it is typed:
binary, octal, decimal, hexadecimal or any base from 2 to 68, with an integer
part, a fraction part or both. The integer part is converted exactly, the
fraction with a decimal arbitrary-precision type, and the window tells whether
the fraction's result is exact.

baseconv converts numbers on the command line.")
# The libraries the programs link, from dpkg-shlibdeps (Debian's Qt GUI library carries the X11
# platform plugin itself).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's manual pages are compressed, its programs carry no compiler notes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_BASECONV_STRIP ${CMAKE_STRIP})

include(CPack)

# The packages, built by CPack from the install rules: a .deb from a Linux build
# (cpack -G DEB), a .zip of the Windows programs from the windows preset (cpack -G ZIP).
# The licence is installed here for both; each front end installs its own files.

# The Debian package's maintainer (and the contact of both packages).
set(BASECONV_PACKAGE_MAINTAINER "the Base Converter authors <baseconverter@example.org>"
    CACHE STRING "Name and address of the packages' maintainer")
if(WIN32)
    # baseconv.exe holds GMP, linked statically: the package carries GMP's licence and says where
    # its source is.
    set(BASECONV_GMP_NOTICE "")
    set(texts LICENSE app/win32/README.txt)
    if(BASECONV_BIGINT STREQUAL "gmp")
        set(gmp_docs ${BASECONV_GMP_PREFIX}/share/doc/gmp)
        file(READ ${gmp_docs}/debian-version gmp_debian_version)
        string(CONCAT BASECONV_GMP_NOTICE
            "baseconv.exe contains the GNU MP library (GMP) ${GMPXX_VERSION}, free software\n"
            "under the GNU Lesser General Public License 3 (GMP-COPYING.LESSERv3.txt), which\n"
            "builds on the GNU General Public License 3 (GMP-COPYINGv3.txt). It is built from\n"
            "Debian's source package gmp ${gmp_debian_version} (apt-get source\n"
            "gmp=${gmp_debian_version}, or https://sources.debian.org/src/gmp/). Built from the\n"
            "Base Converter's own source (MIT licence), baseconv.exe can be linked again with\n"
            "another GMP.\n\n")
        foreach(licence COPYING.LESSERv3 COPYINGv3)
            configure_file(${gmp_docs}/${licence} ${PROJECT_BINARY_DIR}/GMP-${licence}.txt
                           COPYONLY)
            list(APPEND texts ${PROJECT_BINARY_DIR}/GMP-${licence}.txt)
        endforeach()
    endif()
    # Text files with Windows line ends, which every Windows editor shows as lines.
    foreach(text IN LISTS texts)
        cmake_path(ABSOLUTE_PATH text BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(GET text STEM LAST_ONLY name)
        configure_file(${text} ${PROJECT_BINARY_DIR}/packaged/${name}.txt @ONLY
                       NEWLINE_STYLE CRLF)
        install(FILES ${PROJECT_BINARY_DIR}/packaged/${name}.txt DESTINATION .)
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

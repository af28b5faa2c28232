# baseconv_version_resource(<target> <description>): links a version resource into the Windows
# program <target> (VersionInfo.rc.in of app/win32): product name, the project's version, the
# description, the file name, and the copyright line and licence of LICENSE.
function(baseconv_version_resource target description)
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE BASECONV_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
    string(REGEX REPLACE "^Copyright \\(c\\) [0-9]+ " "" BASECONV_AUTHORS "${BASECONV_COPYRIGHT}")
    set(BASECONV_PROGRAM ${target})
    set(BASECONV_DESCRIPTION ${description})
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/app/win32/VersionInfo.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()

# Run by CPack before it builds a package: gzips the manual pages of a .deb in the staging tree,
# as Debian wants them (gzip -9n: no name or time stamp, so the package is reproducible).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
# The staging tree holds the install prefix one folder down, or two with components.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(page IN LISTS files)
    if(page MATCHES "/share/man/man[^/]+/[^/]+$" AND NOT page MATCHES "\\.gz$")
        execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

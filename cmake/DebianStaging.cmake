# Run by CPack before it builds a package: gives the staging tree of a .deb the shape Debian wants.
# - Manual pages gzipped (gzip -9n: no name or time stamp, so the package is reproducible).
# - The programs without the compiler's .comment and .note sections, which nothing at run time
#   reads (as Debian's own dh_strip leaves them); CPack has stripped their symbols already.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
# The staging tree holds the install prefix one folder down, or two with components.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(file MATCHES "/share/man/man[^/]+/[^/]+$" AND NOT file MATCHES "\\.gz$")
        execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
    elseif(file MATCHES "/bin/[^/]+$")
        file(READ "${file}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46") # ELF
            execute_process(COMMAND "${CPACK_BASECONV_STRIP}" --remove-section=.comment
                                    --remove-section=.note "${file}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
endforeach()

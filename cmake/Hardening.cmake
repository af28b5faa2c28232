# The hardening Debian builds its packages with, for the optimised builds of a native Linux build:
# buffer functions checked where the compiler knows the sizes (_FORTIFY_SOURCE=2, which needs
# optimisation), relocations resolved at start and then made read-only (-z now, -z relro), and
# position-independent executables, so that the programs load at a random address.
# Not with the sanitizers or the fuzzer, which bring checks of their own in place of glibc's.
set(BASECONV_FORTIFY "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND NOT BASECONV_SANITIZE
   AND NOT BASECONV_SANITIZE_THREADS AND NOT BASECONV_BUILD_FUZZ)
    # A compiler may define the macro itself already, at another level.
    set(BASECONV_FORTIFY "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                         "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    add_compile_options(${BASECONV_FORTIFY})
    add_link_options(LINKER:-z,now LINKER:-z,relro)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()

# For the directories added after it (the tests, the benchmarks), which are not shipped: without
# the checked buffer functions, whose unused-result marks would only warn in test code.
function(baseconv_without_fortify)
    get_directory_property(options COMPILE_OPTIONS)
    foreach(option IN LISTS BASECONV_FORTIFY)
        list(REMOVE_ITEM options "${option}")
    endforeach()
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# The hardening Debian builds its packages with, for the optimised builds of a native Linux build:
# buffer functions checked where the compiler knows the sizes (_FORTIFY_SOURCE=2, which needs
# optimisation), relocations resolved at start and then made read-only (-z now, -z relro), and
# position-independent executables, so that the programs load at a random address.
# Not with the sanitizers or the fuzzer, which bring checks of their own in place of glibc's.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND NOT BASECONV_SANITIZE
   AND NOT BASECONV_SANITIZE_THREADS AND NOT BASECONV_BUILD_FUZZ)
    # A compiler may define the macro itself already, at another level.
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(LINKER:-z,now LINKER:-z,relro)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()

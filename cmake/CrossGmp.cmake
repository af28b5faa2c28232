# GMP for a cross build (mingw-w64, emscripten), for which Debian ships no GMP: built from Debian's
# own source package of the GMP that Debian ships (the version of the build machine's libgmp-dev
# when it is installed), static, with its C++ interface, once per build tree into <build>/gmp,
# and then found through pkg-config exactly as a native build finds the system's. The source is
# kept in BASECONV_DEBIAN_SOURCE_CACHE, which build trees may share.
#
# When the source cannot be had or does not build, the exact converter falls back to Boost's
# cpp_int (the same answers, slower on big numbers) with a warning, unless
# BASECONV_BIGINT_FALLBACK is OFF: then configuring fails.
#
# For WebAssembly, GMP is built from a copy of that source changed by the project's own patch,
# cmake/GmpWebAssembly.patch: 64-bit limbs, whose products and multiply-add loops go through
# WebAssembly's 64-bit multiply (see the patch's header); the Windows build's GMP is Debian's
# source as it is.
#
# Sets BASECONV_GMP_PREFIX to GMP's prefix; its licence is in <prefix>/share/doc/gmp, with the
# version of the Debian source package it was built from (debian-version) and the patch applied
# to it, if any (baseconv.patch).
include(${CMAKE_CURRENT_LIST_DIR}/DebianSource.cmake)

set(BASECONV_GMP_WEBASSEMBLY_PATCH ${CMAKE_CURRENT_LIST_DIR}/GmpWebAssembly.patch)

set(BASECONV_DEBIAN_SOURCE_CACHE ${CMAKE_BINARY_DIR}/debian-source CACHE PATH
    "Folder keeping the Debian source packages that cross builds compile (GMP)")
option(BASECONV_BIGINT_FALLBACK
       "Use Boost's cpp_int where GMP cannot be built from Debian's source" ON)

# Sets <result> to the prefix GMP is installed in, or to an empty string after a warning.
function(baseconv_cross_gmp result)
    set(${result} "" PARENT_SCOPE)
    set(top ${CMAKE_BINARY_DIR}/gmp)
    set(prefix ${top}/prefix)

    # The build machine's own GMP (libgmp-dev) fixes the version, so that the native and the cross
    # builds compute with the same library.
    set(version "")
    find_program(BASECONV_DPKG_QUERY dpkg-query)
    if(BASECONV_DPKG_QUERY)
        execute_process(COMMAND ${BASECONV_DPKG_QUERY} -W "-f=\${source:Version}" libgmp-dev
                        OUTPUT_VARIABLE version ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()

    # What the GMP build runs, by target: the cross compilers by their own names, or emscripten's
    # wrappers around configure and make. WebAssembly has no assembly code of GMP's.
    set(patch "")
    if(EMSCRIPTEN)
        find_program(BASECONV_EMCONFIGURE emconfigure HINTS ${EMSCRIPTEN_ROOT_PATH} REQUIRED)
        find_program(BASECONV_EMMAKE emmake HINTS ${EMSCRIPTEN_ROOT_PATH} REQUIRED)
        # GMP's configure compiles some table generators for the build machine itself. A limb
        # of 64 bits (configure's own limb setting, which its processor table makes for the
        # 32-bit ABIs of 64-bit processors) halves the loop steps of every operation, and the
        # patch forms its products from WebAssembly's 64-bit multiply: measured faster than
        # 32-bit limbs whose products are each one such multiply.
        set(configure ${BASECONV_EMCONFIGURE} <source>/configure --host=none --disable-assembly
                      limb=longlong CC_FOR_BUILD=cc)
        set(make ${BASECONV_EMMAKE} make)
        set(patch ${BASECONV_GMP_WEBASSEMBLY_PATCH})
        # An edited patch configures the tree again, and so rebuilds GMP.
        set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                     ${patch})
    elseif(MINGW)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE host
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(CMAKE_C_COMPILER)
            set(c_compiler ${CMAKE_C_COMPILER})
        else()
            string(REGEX REPLACE "g\\+\\+" "gcc" c_compiler ${CMAKE_CXX_COMPILER})
        endif()
        set(configure <source>/configure --host=${host} CC=${c_compiler}
                      CXX=${CMAKE_CXX_COMPILER})
        set(make make)
    else()
        message(WARNING "No GMP build for the target ${CMAKE_SYSTEM_NAME}")
        return()
    endif()
    list(APPEND configure --prefix=${prefix} --enable-cxx --enable-static --disable-shared)

    # A build done before with the same version, commands and patch is kept.
    set(stamp "${version} ${configure}")
    if(patch)
        file(SHA256 ${patch} patch_hash)
        string(APPEND stamp " patch ${patch_hash}")
    endif()
    set(docs ${prefix}/share/doc/gmp)
    if(EXISTS ${prefix}/.baseconv-gmp AND EXISTS ${prefix}/lib/pkgconfig/gmpxx.pc
       AND EXISTS ${docs}/debian-version)
        file(READ ${prefix}/.baseconv-gmp have)
        if(have STREQUAL stamp)
            set(${result} ${prefix} PARENT_SCOPE)
            return()
        endif()
    endif()

    # Debian's build regenerates the build system (its patches change configure.ac): so does
    # this one, once for the cached source.
    find_program(BASECONV_AUTORECONF autoreconf)
    find_program(BASECONV_M4 m4)
    if(NOT BASECONV_AUTORECONF OR NOT BASECONV_M4)
        message(WARNING "No GMP build: it needs m4, autoconf, automake and libtool")
        return()
    endif()
    if(patch)
        find_program(BASECONV_PATCH patch)
        if(NOT BASECONV_PATCH)
            message(WARNING "No GMP build: applying the project's patch to it needs patch")
            return()
        endif()
    endif()
    baseconv_debian_source(gmp "${version}" ${BASECONV_DEBIAN_SOURCE_CACHE} source
                           PREPARE ${BASECONV_AUTORECONF} -f -i)
    if(source STREQUAL "")
        return()
    endif()

    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    if(cores GREATER 8)
        set(cores 8)
    endif()
    message(STATUS "Building GMP ${version} for ${CMAKE_SYSTEM_NAME} in ${top}")
    file(REMOVE_RECURSE ${top})
    file(MAKE_DIRECTORY ${top}/build)
    # The patch changes a copy in the build tree: the shared source stays Debian's. The copy
    # keeps the files' times, so that the regenerated build system stays newer than its inputs.
    if(patch)
        file(COPY ${source}/ DESTINATION ${top}/source)
        set(source ${top}/source)
        execute_process(COMMAND ${BASECONV_PATCH} -p1 --forward --batch -i ${patch}
                        WORKING_DIRECTORY ${source}
                        OUTPUT_FILE ${top}/patch.log ERROR_FILE ${top}/patch.log
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(WARNING "No GMP: the project's patch ${patch} does not apply to GMP "
                            "${version} (see ${top}/patch.log)")
            return()
        endif()
    endif()
    list(TRANSFORM configure REPLACE "<source>" ${source})
    foreach(step configure build install)
        if(step STREQUAL "configure")
            set(command ${configure})
        elseif(step STREQUAL "build")
            set(command ${make} -j${cores})
        else()
            set(command ${make} install)
        endif()
        execute_process(COMMAND ${command} WORKING_DIRECTORY ${top}/build
                        OUTPUT_FILE ${top}/${step}.log ERROR_FILE ${top}/${step}.log
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(WARNING "No GMP: its ${step} step failed (see ${top}/${step}.log)")
            return()
        endif()
    endforeach()
    # A program linked with this GMP carries GMP's licence (the GNU LGPL 3, with the GNU GPL 3 it
    # builds on) and names the source it came from, and the changes made to it.
    file(COPY ${source}/COPYING.LESSERv3 ${source}/COPYINGv3 DESTINATION ${docs})
    file(STRINGS ${source}/debian/changelog entry LIMIT_COUNT 1)
    string(REGEX REPLACE "^[^(]*\\(([^)]*)\\).*" "\\1" debian_version "${entry}")
    file(WRITE ${docs}/debian-version "${debian_version}")
    if(patch)
        configure_file(${patch} ${docs}/baseconv.patch COPYONLY)
    endif()
    file(REMOVE_RECURSE ${top}/build ${top}/source)
    file(WRITE ${prefix}/.baseconv-gmp "${stamp}")
    set(${result} ${prefix} PARENT_SCOPE)
endfunction()

baseconv_cross_gmp(BASECONV_GMP_PREFIX)
if(BASECONV_GMP_PREFIX)
    # pkg-config sees this GMP alone, never the build machine's; the cross toolchains look for
    # libraries only under their root paths, so the prefix becomes one of them.
    set(ENV{PKG_CONFIG_LIBDIR} ${BASECONV_GMP_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    list(APPEND CMAKE_FIND_ROOT_PATH ${BASECONV_GMP_PREFIX})
elseif(BASECONV_BIGINT_FALLBACK)
    message(WARNING "The exact converter uses Boost's cpp_int instead of GMP: the same answers, "
                    "but slower on numbers of many thousand digits")
    set(BASECONV_BIGINT boost)
else()
    message(FATAL_ERROR "GMP could not be built from Debian's source, and "
                        "BASECONV_BIGINT_FALLBACK is OFF")
endif()

# Builds and runs the consumer program against the libraries, in one of three ways:
#   static:       installs the Development component of the build in BUILD_DIR into a fresh prefix
#                 and builds the consumer against that prefix alone, with CMake and with pkg-config;
#   shared:       builds the libraries alone from SOURCE_DIR as shared libraries, installs them, and
#                 builds the consumer against them (checking each SONAME and that only the API is
#                 exported);
#   subdirectory: builds the consumer with SOURCE_DIR added to its own build, where Qt must not be
#                 needed and nothing of the libraries' packaging may appear.
# cmake -DMODE=... -DBUILD_DIR=... -DSOURCE_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=... -DCXX=...
#       -DEXPECTED=... -P ConsumerTest.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
    endif()
endfunction()

function(expect_output program)
    # The installed libraries find each other the usual way for a prefix of one's own.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib ${program}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL EXPECTED)
        message(FATAL_ERROR "${program} gave status ${status} and\n${output}\nexpected\n${EXPECTED}")
    endif()
endfunction()

function(build_consumer)
    run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -DCMAKE_CXX_COMPILER=${CXX}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${ARGN})
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 4)
    expect_output(${WORK_DIR}/build/consumer)
    expect_output(${WORK_DIR}/build/old_name_consumer)
endfunction()

function(expect_no_programs)
    if(EXISTS ${prefix}/bin)
        message(FATAL_ERROR "the Development component installs programs")
    endif()
endfunction()

if(MODE STREQUAL "static")
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Development)
    expect_no_programs()
    if(NOT EXISTS ${prefix}/share/doc/baseconv/LICENSE)
        message(FATAL_ERROR "the Development component installs no licence")
    endif()
    build_consumer(-DCMAKE_PREFIX_PATH=${prefix})

    # The same program through pkg-config alone.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig
                            pkg-config --cflags --libs baseconv
                    RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config baseconv failed: ${flags}")
    endif()
    # The language standard is the program's choice: a -std here would override it.
    if(flags MATCHES "-std=")
        message(FATAL_ERROR "pkg-config baseconv gives a language standard: ${flags}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run(${CXX} -std=c++20 ${CONSUMER_DIR}/HostStatics.cpp ${CONSUMER_DIR}/Consumer.cpp
        ${CONSUMER_DIR}/HostNames.cpp ${flags}
        -o ${WORK_DIR}/pkg-config-consumer)
    expect_output(${WORK_DIR}/pkg-config-consumer)
    # A program of a later standard is compiled as that standard.
    run(${CXX} -std=c++23 -DBASECONV_EXPECT_CXX23 ${flags} -c ${CONSUMER_DIR}/StandardCheck.cpp
        -o ${WORK_DIR}/standard-check.o)

    # A program that names the window's converter's library by its old name still links.
    list(TRANSFORM flags REPLACE "^-lbaseconv-classic$" "-lbaseconv-convert" OUTPUT_VARIABLE old)
    if(old STREQUAL flags)
        message(FATAL_ERROR "pkg-config baseconv gives no -lbaseconv-classic: ${flags}")
    endif()
    run(${CXX} -std=c++20 ${CONSUMER_DIR}/HostStatics.cpp ${CONSUMER_DIR}/Consumer.cpp
        ${CONSUMER_DIR}/HostNames.cpp ${old}
        -o ${WORK_DIR}/old-name-consumer)
    expect_output(${WORK_DIR}/old-name-consumer)
elseif(MODE STREQUAL "shared")
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/libraries -DCMAKE_CXX_COMPILER=${CXX}
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DBASECONV_BUILD_PROGRAMS=OFF
        -DBASECONV_BUILD_TESTS=OFF -DBASECONV_INSTALL=ON)
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/libraries -j 4)
    run(${CMAKE_COMMAND} --install ${WORK_DIR}/libraries --prefix ${prefix})
    expect_no_programs()
    foreach(library IN ITEMS digits decimal classic exact)
        set(file ${prefix}/lib/libbaseconv-${library}.so)
        execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic)
        if(NOT dynamic MATCHES "SONAME[^\n]*libbaseconv-${library}\\.so\\.2\\]")
            message(FATAL_ERROR "${file} has no SONAME libbaseconv-${library}.so.2:\n${dynamic}")
        endif()
        # Every exported name is of the API, in namespace baseconv: nothing of the internals.
        execute_process(COMMAND nm -DC --defined-only ${file} OUTPUT_VARIABLE symbols)
        string(REGEX MATCHALL "[^\n]*::(decimal|classic|detail)::[^\n]*" internal
               "${symbols}")
        if(internal)
            message(FATAL_ERROR "${file} exports internals:\n${internal}")
        endif()
    endforeach()
    # The window's converter's library under its old name, for linking and for loading.
    file(REAL_PATH ${prefix}/lib/libbaseconv-classic.so classic)
    foreach(old IN ITEMS libbaseconv-convert.so libbaseconv-convert.so.2)
        file(REAL_PATH ${prefix}/lib/${old} target)
        if(NOT target STREQUAL classic)
            message(FATAL_ERROR "${prefix}/lib/${old} is not the classic library ${classic}")
        endif()
    endforeach()
    build_consumer(-DCMAKE_PREFIX_PATH=${prefix})
elseif(MODE STREQUAL "subdirectory")
    # Any find_package(Qt6) fails here, as on a machine without Qt.
    build_consumer(-DBASECONV_SOURCE=${SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
    if(EXISTS ${WORK_DIR}/build/CPackConfig.cmake)
        message(FATAL_ERROR "the libraries wrote CPack files into the host's build")
    endif()
else()
    message(FATAL_ERROR "MODE must be static, shared or subdirectory")
endif()

# The source of a Debian package, as `apt-get source` gives it (the upstream tarball with Debian's
# patches applied), fetched from the Debian mirrors this machine uses. apt-get runs with a private
# sources list and private state and cache folders, so the machine's apt configuration and package
# lists stay as they are; it needs dpkg-dev (dpkg-source) and no root.
#
# baseconv_debian_source(<package> <version> <cache folder> <result variable>
#                        [PREPARE <command>...])
#   Unpacks the source of <package> (at <version>, or the newest when <version> is empty) into
#   <cache folder>/<package>/source once, and runs the PREPARE command in it; later calls find it
#   there. Sets <result variable> to that folder, or to an empty string when the source cannot be
#   had (no Debian mirror configured, no network, no such version) or prepared, after a warning
#   that says why.
function(baseconv_debian_source package version cache result)
    cmake_parse_arguments(PARSE_ARGV 4 arg "" "" PREPARE)
    set(${result} "" PARENT_SCOPE)
    set(top ${cache}/${package})
    set(source ${top}/source)
    set(want "${package}=${version} ${arg_PREPARE}")
    file(MAKE_DIRECTORY ${top})
    # Build trees may share the cache and be configured at the same time.
    file(LOCK ${top}/.lock GUARD FUNCTION TIMEOUT 1800 RESULT_VARIABLE locked)
    if(NOT locked STREQUAL "0")
        message(WARNING "Cannot lock ${top}: ${locked}")
        return()
    endif()
    if(EXISTS ${source}/.baseconv-source)
        file(READ ${source}/.baseconv-source have)
        if(have STREQUAL want)
            set(${result} ${source} PARENT_SCOPE)
            return()
        endif()
    endif()

    # The machine's Debian mirrors, as apt itself lists them, whatever the form of its sources
    # files; each one again as deb-src in the private list.
    find_program(BASECONV_APT_GET apt-get)
    find_program(BASECONV_DPKG_SOURCE dpkg-source)
    if(NOT BASECONV_APT_GET OR NOT BASECONV_DPKG_SOURCE)
        message(WARNING "No ${package} source: apt-get source needs apt and dpkg-dev")
        return()
    endif()
    execute_process(
        COMMAND ${BASECONV_APT_GET} indextargets --format "$(REPO_URI) $(RELEASE) $(COMPONENT)"
                "Identifier: Packages" "Origin: Debian"
        OUTPUT_VARIABLE mirrors OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    string(REPLACE "\n" ";" mirrors "${mirrors}")
    list(REMOVE_DUPLICATES mirrors)
    if(NOT status EQUAL 0 OR mirrors STREQUAL "")
        message(WARNING "No ${package} source: apt knows no Debian mirror on this machine "
                        "(none configured, or its package lists never fetched)")
        return()
    endif()
    set(apt ${top}/apt)
    file(REMOVE_RECURSE ${apt} ${top}/unpack)
    file(MAKE_DIRECTORY ${apt}/lists/partial ${apt}/cache/archives/partial ${apt}/state
         ${apt}/sources.list.d ${top}/unpack)
    set(lines "")
    foreach(mirror IN LISTS mirrors)
        string(APPEND lines "deb-src ${mirror}\n")
    endforeach()
    file(WRITE ${apt}/sources.list "${lines}")
    set(options
        -o Dir::Etc::SourceList=${apt}/sources.list
        -o Dir::Etc::SourceParts=${apt}/sources.list.d
        -o Dir::State=${apt}/state
        -o Dir::State::Lists=${apt}/lists
        -o Dir::State::status=/dev/null
        -o Dir::Cache=${apt}/cache
        -o Debug::NoLocking=true
        # The private folders belong to the caller, who downloads for itself.
        -o APT::Sandbox::User=
        -o Acquire::Retries=2
        -o Acquire::http::Timeout=30)
    if(version STREQUAL "")
        set(request ${package})
    else()
        set(request ${package}=${version})
    endif()
    message(STATUS "Fetching the Debian source of ${request}")
    execute_process(COMMAND ${BASECONV_APT_GET} -q ${options} update
                    OUTPUT_FILE ${apt}/update.log ERROR_FILE ${apt}/update.log
                    RESULT_VARIABLE status)
    if(status EQUAL 0)
        execute_process(COMMAND ${BASECONV_APT_GET} -q ${options} source --only-source ${request}
                        WORKING_DIRECTORY ${top}/unpack
                        OUTPUT_FILE ${apt}/source.log ERROR_FILE ${apt}/source.log
                        RESULT_VARIABLE status)
        set(log ${apt}/source.log)
    else()
        set(log ${apt}/update.log)
    endif()
    file(GLOB unpacked LIST_DIRECTORIES true ${top}/unpack/*/debian/changelog)
    list(LENGTH unpacked count)
    if(NOT status EQUAL 0 OR NOT count EQUAL 1)
        message(WARNING "No ${package} source: apt-get source ${request} failed (see ${log})")
        return()
    endif()
    cmake_path(GET unpacked PARENT_PATH unpacked) # the debian folder
    cmake_path(GET unpacked PARENT_PATH unpacked)
    if(arg_PREPARE)
        execute_process(COMMAND ${arg_PREPARE} WORKING_DIRECTORY ${unpacked}
                        OUTPUT_FILE ${apt}/prepare.log ERROR_FILE ${apt}/prepare.log
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(WARNING
                    "No ${package} source: '${arg_PREPARE}' failed (see ${apt}/prepare.log)")
            return()
        endif()
    endif()
    file(REMOVE_RECURSE ${source})
    file(RENAME ${unpacked} ${source})
    file(REMOVE_RECURSE ${top}/unpack)
    file(WRITE ${source}/.baseconv-source "${want}")
    set(${result} ${source} PARENT_SCOPE)
endfunction()

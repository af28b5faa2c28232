# What every library of the project shares: its name in the package, position-independent code
# (so that a shared library or a language binding can link the static archives), C++20 for its
# users, and in a shared build a version, a SONAME and hidden symbols but the API.
set(BASECONV_SHARED ${BUILD_SHARED_LIBS})

function(baseconv_library target)
    add_library(baseconv::${target} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME baseconv-${target}
        EXPORT_NAME ${target}
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_link_libraries(${target} PUBLIC baseconv_config)
    baseconv_warnings(${target})
endfunction()

# The warnings every target of this project is compiled with. They are the targets' own
# options, so that nothing reaches a program that uses the installed libraries.
function(baseconv_warnings)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic>)
    endforeach()
endfunction()

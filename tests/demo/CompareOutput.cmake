# Runs PROGRAM and fails unless it exits with status 0 and writes exactly the file EXPECTED.
# cmake -DPROGRAM=... -DEXPECTED=... -P CompareOutput.cmake
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM} gave status ${status} and\n${output}${errors}\n"
                        "expected\n${expected}")
endif()

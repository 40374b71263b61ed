# cmake -DCOMPILER=... -DHEADER=... -DINCLUDE_DIRS=a|b -DDEFINITIONS=x|y -DFORBIDDEN=regex -P CheckHeaderIncludes.cmake
#
# Preprocesses a translation unit that includes HEADER alone and fails when any file it pulls in,
# directly or through other headers, has a path matching FORBIDDEN. Run as a test, so that a header
# meant for the windows cannot quietly start depending on what they must not see.

foreach(var COMPILER HEADER INCLUDE_DIRS FORBIDDEN)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckHeaderIncludes: ${var} is not set")
    endif()
endforeach()

string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
string(REPLACE "|" ";" definitions "${DEFINITIONS}")
set(flags -std=c++20 -x c++ -M)
foreach(dir IN LISTS include_dirs)
    if(dir)
        list(APPEND flags "-I${dir}")
    endif()
endforeach()
foreach(definition IN LISTS definitions)
    if(definition)
        list(APPEND flags "-D${definition}")
    endif()
endforeach()

# -M lists every file the preprocessor opened, system headers included.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/header_check.cpp" "#include \"${HEADER}\"\n")
execute_process(
    COMMAND ${COMPILER} ${flags} "${CMAKE_CURRENT_BINARY_DIR}/header_check.cpp"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE dependencies
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Preprocessing ${HEADER} failed:\n${errors}")
endif()

string(REGEX MATCHALL "[^ \t\r\n\\\\]*${FORBIDDEN}[^ \t\r\n\\\\]*" offenders "${dependencies}")
if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "${HEADER} pulls in headers it must not:\n  ${listed}")
endif()
message(STATUS "${HEADER} pulls in nothing matching ${FORBIDDEN}")

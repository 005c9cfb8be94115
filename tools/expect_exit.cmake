# Runs the command given after "--" and checks how it ends: its exit status
# (EXIT) and, when given, patterns its standard output (STDOUT) and standard
# error (STDERR) must match; INPUT names a file for its standard input.
#
#   cmake -DEXIT=2 -DSTDERR=regex [-DSTDOUT=regex] [-DINPUT=file] -P expect_exit.cmake -- program args...
set(command "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "expect_exit: no command after --")
endif()
if(NOT DEFINED INPUT)
  set(INPUT /dev/null)
endif()

execute_process(COMMAND ${command} INPUT_FILE "${INPUT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(problems "")
if(NOT "${status}" STREQUAL "${EXIT}")
  string(APPEND problems "exit status ${status}, expected ${EXIT}\n")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  string(APPEND problems "standard output does not match \"${STDOUT}\"\n")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  string(APPEND problems "standard error does not match \"${STDERR}\"\n")
endif()
if(problems)
  message(FATAL_ERROR "${command}\n${problems}--- standard output:\n${out}--- standard error:\n${err}")
endif()

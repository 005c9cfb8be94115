# Checks that the code under ROOT/src and ROOT/app parses JSON only through
# the one guarded parse (engine/text/JsonParse.h), which refuses a text that
# is too large or nests too deep before the JSON library sees it. Any other
# use of the library's own parse is an offending line:
#   - a parse, accept or sax_parse called on a JSON type, or the binary
#     readers (from_cbor, from_msgpack, from_bson, from_ubjson, from_bjdata):
#     a JSON type is any name with "json" in it, with or without template
#     arguments (json, ordered_json, basic_json<...>, Json, JsonFor<T>);
#   - the "..."_json literal.
# Comment lines are skipped. Prints every offending line as path:line: text
# and fails when there is any.
#   cmake -DROOT=<tree> -P check_json_parse.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "check_json_parse: set ROOT to the folder that holds src and app")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The guarded parse itself.
set(allowed "src/engine/text/JsonParse.h" "src/engine/text/JsonParse.cpp")

set(json_type "[A-Za-z_0-9]*[Jj][Ss][Oo][Nn][A-Za-z_0-9]*[ \t]*(<[^()]*>)?")
set(library_parse "(parse|accept|sax_parse|from_cbor|from_msgpack|from_bson|from_ubjson|from_bjdata)")
set(pattern "(${json_type}[ \t]*::[ \t]*(template[ \t]+)?${library_parse}([^A-Za-z_0-9]|$))|(\"_json([^A-Za-z_0-9]|$))")
# A comment line: "//", "/*", or a block comment's " * " (not "*p = ...").
set(comment "^[ \t]*(//|/\\*|\\*([ \t/]|$))")

# CMake lists split at ';' and keep '[' ... ']' and '\;' together, so the
# lines of a file are walked with those characters stood in for.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 4 backslash)

file(GLOB_RECURSE files RELATIVE "${ROOT}"
  "${ROOT}/src/*.h" "${ROOT}/src/*.hpp" "${ROOT}/src/*.cpp" "${ROOT}/src/*.cc"
  "${ROOT}/app/*.h" "${ROOT}/app/*.hpp" "${ROOT}/app/*.cpp" "${ROOT}/app/*.cc")
set(bad "")
foreach(rel ${files})
  if(rel IN_LIST allowed)
    continue()
  endif()
  # Most files hold no such text at all: only those that do are walked line by line.
  file(STRINGS "${ROOT}/${rel}" hits REGEX "${pattern}")
  if(NOT hits)
    continue()
  endif()
  file(READ "${ROOT}/${rel}" content)
  string(REPLACE "\\" "${backslash}" content "${content}")
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open_bracket}" content "${content}")
  string(REPLACE "]" "${close_bracket}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "${comment}" OR NOT line MATCHES "${pattern}")
      continue()
    endif()
    string(STRIP "${line}" text)
    list(APPEND bad "${rel}:${n}: ${text}")
  endforeach()
endforeach()

if(bad)
  list(LENGTH bad count)
  string(REPLACE ";" "\n" listing "${bad}")
  string(REPLACE "${backslash}" "\\" listing "${listing}")
  string(REPLACE "${semicolon}" ";" listing "${listing}")
  string(REPLACE "${open_bracket}" "[" listing "${listing}")
  string(REPLACE "${close_bracket}" "]" listing "${listing}")
  message(NOTICE "${listing}")
  message(FATAL_ERROR "check_json_parse: the ${count} line(s) above parse JSON past engine/text/JsonParse.h")
endif()
message(STATUS "check_json_parse: JSON is parsed only through engine/text/JsonParse.h")

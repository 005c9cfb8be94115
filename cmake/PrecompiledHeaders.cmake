# Precompiled headers: the library headers that the units of a target parse
# again and again (the standard library, glm, and for the tests GoogleTest and
# the JSON library) are compiled once per target and loaded by each unit.
# A target can reuse another's when both compile with the same flags.
option(PRECOMPILED_HEADERS "Precompile the library headers that most units include" ON)

set(PCH_STANDARD_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstring> <deque>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <set>
  <span> <stdexcept> <string> <string_view> <system_error> <thread> <type_traits>
  <unordered_map> <utility> <variant> <vector>)
set(PCH_GLM_HEADERS
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp>)

# precompile_common_headers(<target> [JSON] [GTEST])
function(precompile_common_headers target)
  if(NOT PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "JSON;GTEST" "" "")
  set(headers ${PCH_STANDARD_HEADERS} ${PCH_GLM_HEADERS})
  if(arg_JSON)
    list(APPEND headers <nlohmann/json.hpp>)
  endif()
  if(arg_GTEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Lets <target> load the precompiled headers of <from>.
function(reuse_common_headers target from)
  if(PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# ccache caches units that load a precompiled header only with these
# settings, and with -fpch-preprocess for GCC.
if(PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
endif()

# ccache caches the units that load a precompiled header only with these
# settings; a ccache launcher gets them here, whatever the environment says.
if(PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

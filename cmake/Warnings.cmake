# The warnings our own code compiles clean of. Every target of this tree gets
# them; system headers (the packages under /usr/include, reached through
# imported targets) are quiet by the compiler's own rule, and code generated
# into the build tree is exempted source by source (warnings_exempt).
option(WERROR "Treat warnings as errors" OFF)

set(GAME_WARNING_FLAGS
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
# Sanitizer instrumentation defeats GCC's tracking of initialised memory and
# floods -Wmaybe-uninitialized with false alarms (inside the standard
# library's regex and variant code); the normal build keeps that warning.
if(SANITIZE)
  list(APPEND GAME_WARNING_FLAGS -Wno-maybe-uninitialized)
endif()
# GCC warns under ThreadSanitizer of every std::atomic_thread_fence it cannot
# instrument, which Asio (the websocket client) inlines; Asio's scheduler
# hands its work between threads under mutexes, which ThreadSanitizer follows.
if(SANITIZE STREQUAL "thread")
  list(APPEND GAME_WARNING_FLAGS -Wno-tsan)
endif()
# GCC's middle-end bound checks (array-bounds, restrict, stringop-*) report
# the standard library's own inlined string copies as out of bounds once its
# headers come from a precompiled header, where they no longer count as system
# headers. They are left to the AddressSanitizer build, which sees real ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND GAME_WARNING_FLAGS -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(WERROR)
  list(APPEND GAME_WARNING_FLAGS -Werror)
endif()
add_compile_options(${GAME_WARNING_FLAGS})

# Silences every warning of generated sources (protoc output), which we do
# not write. Call it from the directory that adds the sources to a target.
function(warnings_exempt)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-w")
endfunction()

# Reports the warnings of these sources without failing a WERROR build. Call
# it from the directory that adds the sources to a target.
function(warnings_not_errors)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-Wno-error")
endfunction()

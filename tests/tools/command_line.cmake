# How the game and the tools end on their command lines: help on standard
# output with status 0, a line naming what is wrong with status 2 for a bad
# argument, and the clear failures of bad input (see each tool's header).

# command_line_test(NAME EXIT code [STDOUT regex] [STDERR regex] [INPUT file] COMMAND program args...)
function(command_line_test name)
  cmake_parse_arguments(T "" "EXIT;STDOUT;STDERR;INPUT" "COMMAND" ${ARGN})
  set(checks "-DEXIT=${T_EXIT}")
  foreach(stream STDOUT STDERR INPUT)
    if(DEFINED T_${stream})
      list(APPEND checks "-D${stream}=${T_${stream}}")
    endif()
  endforeach()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${checks} -P ${CMAKE_SOURCE_DIR}/tools/expect_exit.cmake
           -- ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

set(shipped_level "${GAME_DATA_DIR}/DataLevel/LevelDefault/Level 2.bytes")
set(a_file "${CMAKE_CURRENT_SOURCE_DIR}/tools/command_line.cmake")
# JSON nested 70,000 deep, for savefile encode.
set(nested_json "${CMAKE_CURRENT_BINARY_DIR}/nested.json")
string(REPEAT "[" 70000 opening)
string(REPEAT "]" 70000 closing)
file(WRITE "${nested_json}" "{\"a\":${opening}${closing}}")

command_line_test(leveldump_help EXIT 0 STDOUT "usage: leveldump FILE" COMMAND $<TARGET_FILE:leveldump> --help)
command_line_test(leveldump_no_file EXIT 2 STDERR "one level file is needed, 0 arguments" COMMAND $<TARGET_FILE:leveldump>)
command_line_test(leveldump_unknown_option EXIT 2 STDERR "unknown option \"-x\"" COMMAND $<TARGET_FILE:leveldump> -x)
command_line_test(leveldump_device EXIT 1 STDERR "/dev/zero: it is not a regular file"
  COMMAND $<TARGET_FILE:leveldump> /dev/zero)
command_line_test(leveldump_level EXIT 0 STDOUT "\"MapId\": 7" COMMAND $<TARGET_FILE:leveldump> ${shipped_level})

command_line_test(savefile_help EXIT 0 STDOUT "usage: savefile decode FILE" COMMAND $<TARGET_FILE:savefile> --help)
command_line_test(savefile_no_command EXIT 2 STDERR "a command is needed" COMMAND $<TARGET_FILE:savefile>)
command_line_test(savefile_unknown_command EXIT 2 STDERR "unknown command \"frob\""
  COMMAND $<TARGET_FILE:savefile> frob x)
command_line_test(savefile_decode_without_file EXIT 2 STDERR "decode takes one file name, 0 were given"
  COMMAND $<TARGET_FILE:savefile> decode)
command_line_test(savefile_decode_device EXIT 1 STDERR "it is not a regular file"
  COMMAND $<TARGET_FILE:savefile> decode /dev/zero)
command_line_test(savefile_encode_nested EXIT 1 STDERR "nests deeper than 64 levels" INPUT ${nested_json}
  COMMAND $<TARGET_FILE:savefile> encode ${CMAKE_CURRENT_BINARY_DIR}/nested.sav)

command_line_test(levelgen_help EXIT 0 STDOUT "usage: levelgen" COMMAND $<TARGET_FILE:levelgen> --help)
command_line_test(levelgen_no_out EXIT 2 STDERR "--out DIR is needed" COMMAND $<TARGET_FILE:levelgen>)
command_line_test(levelgen_out_without_folder EXIT 2 STDERR "--out needs a folder name"
  COMMAND $<TARGET_FILE:levelgen> --out)
command_line_test(levelgen_unknown_argument EXIT 2 STDERR "unknown argument \"--fast\""
  COMMAND $<TARGET_FILE:levelgen> --fast)

command_line_test(autoplay_help EXIT 0 STDOUT "usage: autoplay --levels" COMMAND $<TARGET_FILE:autoplay> --help)
command_line_test(autoplay_levels_backwards EXIT 2 STDERR "the last level .3. comes before the first .5."
  COMMAND $<TARGET_FILE:autoplay> --levels 5-3)
command_line_test(autoplay_levels_not_numbers EXIT 2 STDERR "FIRST or FIRST-LAST in whole numbers, not \"a-b\""
  COMMAND $<TARGET_FILE:autoplay> --levels a-b)
command_line_test(autoplay_levels_from_zero EXIT 2 STDERR "levels start at 1" COMMAND $<TARGET_FILE:autoplay> --levels 0-2)
command_line_test(autoplay_bad_tutorial_set EXIT 2 STDERR "--tutorial takes New or Old, not \"new\""
  COMMAND $<TARGET_FILE:autoplay> --levels 1 --tutorial new)
command_line_test(autoplay_tutorial_levels EXIT 0 STDOUT "tutorial 2: won"
  COMMAND $<TARGET_FILE:autoplay> --levels 1-5 --tutorial Old)
command_line_test(autoplay_no_levels EXIT 2 STDERR "--levels is needed" COMMAND $<TARGET_FILE:autoplay>)
command_line_test(autoplay_bad_seconds EXIT 2 STDERR "--max-seconds needs a number of seconds above 0, not \"5x\""
  COMMAND $<TARGET_FILE:autoplay> --levels 1 --max-seconds 5x)
command_line_test(autoplay_data_dir_is_a_file EXIT 2 STDERR "cannot keep the player's data: it is not a folder"
  COMMAND $<TARGET_FILE:autoplay> --levels 1 --data-dir ${a_file})

command_line_test(ropegame_help EXIT 0 STDOUT "Usage: ropegame" COMMAND $<TARGET_FILE:ropegame> --help)
command_line_test(ropegame_help_names_the_ingestion_key EXIT 0 STDOUT "--ingestion-key KEY"
  COMMAND $<TARGET_FILE:ropegame> --help)
command_line_test(ropegame_ingestion_key_needs_a_value EXIT 2 STDERR "--ingestion-key needs a value"
  COMMAND $<TARGET_FILE:ropegame> --ingestion-key)
command_line_test(ropegame_help_names_the_asset_server EXIT 0 STDOUT "--asset-server URL"
  COMMAND $<TARGET_FILE:ropegame> --help)
command_line_test(ropegame_asset_server_needs_https EXIT 2 STDERR "--asset-server needs an https:// address"
  COMMAND $<TARGET_FILE:ropegame> --asset-server http://127.0.0.1:1/)
command_line_test(ropegame_unknown_option EXIT 2 STDERR "unknown option \"--fast\"" COMMAND $<TARGET_FILE:ropegame> --fast)
# A data folder that cannot keep the player's data stops the game at once.
command_line_test(ropegame_data_dir_is_a_file EXIT 3 STDERR "cannot keep the player's data: it is not a folder"
  COMMAND $<TARGET_FILE:ropegame> --headless --frames 1 --data-dir ${a_file})
command_line_test(ropegame_data_dir_takes_no_files EXIT 3
  STDERR "cannot keep the player's data: no file can be created in it"
  COMMAND $<TARGET_FILE:ropegame> --headless --frames 1 --data-dir /proc)

# soundgen refuses a clip table with a clip it has no recipe for, or whose
# file would leave the sound folder, and says which clip.
set(sound_out "${CMAKE_CURRENT_BINARY_DIR}/soundgen-out")
set(unknown_clip "${CMAKE_CURRENT_BINARY_DIR}/unknown_clip.json")
file(WRITE "${unknown_clip}" "{\"clips\": [{\"name\": \"SFX_No_Such_Sound\", \"length\": 0.2, \"file\": \"x.wav\"}]}")
set(escaping_clip "${CMAKE_CURRENT_BINARY_DIR}/escaping_clip.json")
file(WRITE "${escaping_clip}" "{\"clips\": [{\"name\": \"SFX_Pop\", \"length\": 0.2, \"file\": \"../x.wav\"}]}")
command_line_test(soundgen_help EXIT 0 STDOUT "usage: soundgen --clips TABLE --out DIR" COMMAND $<TARGET_FILE:soundgen> --help)
command_line_test(soundgen_no_arguments EXIT 2 STDERR "--clips and --out are both needed" COMMAND $<TARGET_FILE:soundgen>)
command_line_test(soundgen_unknown_option EXIT 2 STDERR "unknown option \"-x\"" COMMAND $<TARGET_FILE:soundgen> -x)
command_line_test(soundgen_clip_without_recipe EXIT 1 STDERR "no recipe for clip SFX_No_Such_Sound"
  COMMAND $<TARGET_FILE:soundgen> --clips ${unknown_clip} --out ${sound_out})
command_line_test(soundgen_file_outside_folder EXIT 1 STDERR "clip SFX_Pop names no file inside the sound folder"
  COMMAND $<TARGET_FILE:soundgen> --clips ${escaping_clip} --out ${sound_out})

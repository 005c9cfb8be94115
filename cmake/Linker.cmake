# Links with lld (tools/setup.sh installs it): it links a test program in a
# fraction of the time of the default linker, and an incremental build is
# mostly links.
find_program(LLD_LINKER NAMES ld.lld)
if(LLD_LINKER)
  set(lld_default ON)
else()
  set(lld_default OFF)
endif()
option(USE_LLD "Link with lld" ${lld_default})
if(USE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The programs carry their debug information compressed: each test program
# links the whole game, and uncompressed they take about 300 MB apiece, a
# dozen gigabytes a build. Compressing costs a second or two a link; the
# debugger and the sanitizers' reports read it compressed.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" LINKER_COMPRESSES_DEBUG)
option(COMPRESS_DEBUG_SECTIONS "Compress the programs' debug information" ${LINKER_COMPRESSES_DEBUG})
if(COMPRESS_DEBUG_SECTIONS)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

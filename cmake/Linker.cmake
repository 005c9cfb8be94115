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

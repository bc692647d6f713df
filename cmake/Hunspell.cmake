# The French dictionary the lab reads capitals from (libhunspell, with Debian's hunspell-fr).
# Without it the program builds and the lab takes every sentence's first word for an ordinary one.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(HUNSPELL IMPORTED_TARGET hunspell)
endif()
if(HUNSPELL_FOUND)
  target_link_libraries(phrasello_lib PRIVATE PkgConfig::HUNSPELL)
  target_compile_definitions(phrasello_lib PRIVATE PHRASELLO_HAVE_HUNSPELL)
else()
  message(WARNING "libhunspell not found: the lab decides capitals without a dictionary")
endif()

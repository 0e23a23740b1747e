# The Windows programs come out the same, byte for byte, from the same
# sources wherever and whenever they are built, so that anyone can show that
# a published release was built from them: the linker writes no time stamp
# into the program, and paths that reach the program (__FILE__ in a failed
# check, say) name files from the top of the source or build folder.
if(PORTHAVEN_WINDOWS)
  add_link_options(-Wl,--no-insert-timestamp)
  add_compile_options(
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>
  )
endif()

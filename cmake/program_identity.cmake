# The programs' Windows identity: a version resource, the crest icon and an
# application manifest, made from the identity settings (identity.cmake).
if(PORTHAVEN_WINDOWS)
  enable_language(RC)
endif()
set(PORTHAVEN_IDENTITY_DIR ${CMAKE_CURRENT_LIST_DIR}/../identity)
cmake_path(NORMAL_PATH PORTHAVEN_IDENTITY_DIR)

# The version as four numbers, missing parts 0: "1" gives 1,0,0,0.
string(REPLACE "." ";" _porthaven_version_parts "${PORTHAVEN_APP_VERSION}")
list(LENGTH _porthaven_version_parts _porthaven_version_count)
while(_porthaven_version_count LESS 4)
  list(APPEND _porthaven_version_parts 0)
  math(EXPR _porthaven_version_count "${_porthaven_version_count} + 1")
endwhile()
list(JOIN _porthaven_version_parts "," PROGRAM_VERSION_NUMBERS)
list(JOIN _porthaven_version_parts "." PROGRAM_VERSION_DOTTED)

# porthaven_program_identity(TARGET FILE_NAME <name> DESCRIPTION <text>
#   EXECUTION_LEVEL asInvoker|requireAdministrator)
function(porthaven_program_identity target)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "FILE_NAME;DESCRIPTION;EXECUTION_LEVEL" "")
  get_filename_component(PROGRAM_INTERNAL_NAME ${PROGRAM_FILE_NAME} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/identity)
  set(PROGRAM_MANIFEST ${out}/${target}.manifest)
  configure_file(${PORTHAVEN_IDENTITY_DIR}/program.manifest.in ${PROGRAM_MANIFEST} @ONLY)
  configure_file(${PORTHAVEN_IDENTITY_DIR}/program_identity.rc.in ${out}/${target}_identity.rc @ONLY)
  # One script carries all of the program's resources: windres numbers the
  # images of every icon group afresh in each script it compiles, so groups
  # of two scripts would share image numbers and show each other's images.
  # The scripts of porthaven_program_resources are included after the
  # identity, whose crest stays the first icon group.
  set(script ${out}/${target}_resources.rc)
  set(included "$<TARGET_PROPERTY:${target},PORTHAVEN_RESOURCE_SCRIPTS>")
  file(GENERATE OUTPUT ${script} CONTENT
    "#include \"${target}_identity.rc\"\n$<$<BOOL:${included}>:#include \"$<JOIN:${included},\"\n#include \">\"\n>")
  # windres reads the icon and the manifest; a change to either remakes it.
  set_source_files_properties(${script} PROPERTIES
    OBJECT_DEPENDS "${out}/${target}_identity.rc;${PROGRAM_MANIFEST};${PORTHAVEN_IDENTITY_DIR}/crest.ico")
  set_property(TARGET ${target} PROPERTY PORTHAVEN_RESOURCE_SCRIPT ${script})
  target_sources(${target} PRIVATE ${script})
endfunction()

# porthaven_program_resources(TARGET SCRIPT [DEPENDS <file>...]): adds a
# resource script of the calling folder to a program that has its identity.
# The script names its files from the source root (windres searches the
# include path for them), and DEPENDS lists the files it reads, so that a
# change to one remakes the program's resources.
function(porthaven_program_resources target script)
  cmake_parse_arguments(PARSE_ARGV 2 RESOURCES "" "" "DEPENDS")
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  set_property(TARGET ${target} APPEND PROPERTY PORTHAVEN_RESOURCE_SCRIPTS ${path})
  get_property(combined TARGET ${target} PROPERTY PORTHAVEN_RESOURCE_SCRIPT)
  set_property(SOURCE ${combined} TARGET_DIRECTORY ${target} APPEND PROPERTY
    OBJECT_DEPENDS ${path} ${RESOURCES_DEPENDS})
endfunction()

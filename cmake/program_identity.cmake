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
  # windres reads the icon and the manifest; a change to either remakes it.
  set_source_files_properties(${out}/${target}_identity.rc PROPERTIES
    OBJECT_DEPENDS "${PROGRAM_MANIFEST};${PORTHAVEN_IDENTITY_DIR}/crest.ico")
  target_sources(${target} PRIVATE ${out}/${target}_identity.rc)
endfunction()

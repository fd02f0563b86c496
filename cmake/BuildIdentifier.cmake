# The build identifier compiled into the program: the build number (the
# number of commits of the checkout) and the source branch, from git when it
# is available; the environment variables ZARNEL_BUILD_NUMBER and
# ZARNEL_BUILD_BRANCH take their place when set (a packaging build). Without
# either the identifier is empty and the program shows "unknown".
#
# The one source that holds it (with the compiler's build date) is written
# at every build but replaced only when its text changes, so a new commit
# recompiles that file alone and nothing includes it.

if(CMAKE_SCRIPT_MODE_FILE)
  set(number "$ENV{ZARNEL_BUILD_NUMBER}")
  set(branch "$ENV{ZARNEL_BUILD_BRANCH}")
  find_program(git_program git)
  if(git_program AND number STREQUAL "")
    execute_process(COMMAND "${git_program}" rev-list --count HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                    OUTPUT_VARIABLE number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(number "")
    endif()
  endif()
  if(git_program AND branch STREQUAL "")
    execute_process(COMMAND "${git_program}" rev-parse --abbrev-ref HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                    OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(branch "")
    endif()
  endif()
  # Only characters that need no escaping in a C string.
  string(REGEX REPLACE "[^A-Za-z0-9._/+-]" "_" number "${number}")
  string(REGEX REPLACE "[^A-Za-z0-9._/+-]" "_" branch "${branch}")
  if(number STREQUAL "" OR branch STREQUAL "")
    set(identifier "${number}${branch}")
  else()
    set(identifier "${number}-${branch}")
  endif()
  set(text "// Written by cmake/BuildIdentifier.cmake at every build; do not edit.
#include \"Core/Source/Widgets/BuildIdentifier.h\"

namespace zk {

const char* GetBuildDateText() { return __DATE__; }
const char* GetBuildIdentifierText() { return \"${identifier}\"; }

}  // namespace zk
")
  file(WRITE "${OUTPUT}.new" "${text}")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
  return()
endif()

# zarnel_build_identifier(<target>): compiles the identifier's source into
# the target and brings it up to date before every build of the target.
function(zarnel_build_identifier target)
  set(output "${CMAKE_BINARY_DIR}/Generated/BuildIdentifier.cpp")
  add_custom_target(ZarnelBuildIdentifier
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${ZARNEL_ROOT}" "-DOUTPUT=${output}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    BYPRODUCTS "${output}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  set_source_files_properties("${output}" PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON)
  add_dependencies(${target} ZarnelBuildIdentifier)
endfunction()

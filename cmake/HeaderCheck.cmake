# The header check: every engine header compiles on its own, as the first
# and only include of a translation unit. A unity batch (the test builds)
# hides a header that leans on what an earlier source of its batch included;
# the Release build of scripts/run.sh, which has no batches, would be the
# first to fail on it. This check fails in CI instead.
#
# Each header is compiled with the include folders and definitions of the
# target that exposes it (zarnel_expose_headers), so a header that reaches
# into a layer its target does not link fails here as well. The units name
# their header from the repository root and hold nothing else, so they are
# the same in every clone and the compiler cache keeps them; they are
# compiled without sanitizers, optimisation or debug information, since only
# the parse and the semantic checks matter (no code comes from a lone
# header).
#
# With clang the check's units read the standard headers from one
# precompiled file (cmake/HeaderCheckPrecompiled.h), which cuts the check's
# compile time to about a third. A header that uses a standard facility
# without including it then passes here; the Release build, which compiles
# every source on its own with g++, still catches most of those.

option(ZARNEL_HEADER_CHECK "Compile every engine header on its own (target ZarnelHeaderCheck)" OFF)

# Folders of the engine's own headers; test and benchmark headers are not
# checked.
set(ZARNEL_HEADER_CHECK_FOLDERS ZarnelKernel platform Core Audio NewRenderer GameApp Include)

# zarnel_header_check_context(<interface target> <target>...)
# An interface target (headers only) whose headers need the headers of the
# targets named: its header check sees those as well, as every user of the
# interface does.
function(zarnel_header_check_context target)
  set_property(GLOBAL APPEND PROPERTY ZARNEL_HEADER_CHECK_CONTEXT_${target} ${ARGN})
endfunction()

# zarnel_header_check()
# Called last by the top-level CMakeLists: makes the target ZarnelHeaderCheck
# (built by default with ZARNEL_HEADER_CHECK) of one object library per
# exposing target.
function(zarnel_header_check)
  if(NOT ZARNEL_HEADER_CHECK)
    return()
  endif()
  string(REPLACE ";" "|" folders "${ZARNEL_HEADER_CHECK_FOLDERS}")
  get_property(entries GLOBAL PROPERTY ZARNEL_EXPOSED_HEADERS)
  set(owners "")
  set(seen "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 path)
    if(NOT path MATCHES "^(${folders})(/|$)")
      continue()
    endif()
    # The private kernel copy compiles the engine copy's headers again.
    if(target STREQUAL "ZarnelKernelPrivate")
      continue()
    endif()
    if(IS_DIRECTORY "${ZARNEL_ROOT}/${path}")
      file(GLOB_RECURSE headers RELATIVE "${ZARNEL_ROOT}" "${ZARNEL_ROOT}/${path}/*.h"
           "${ZARNEL_ROOT}/${path}/*.hpp")
    elseif(path MATCHES "\\.(h|hpp)$")
      set(headers "${path}")
    else()
      set(headers "")
    endif()
    foreach(header IN LISTS headers)
      list(FIND seen "${header}" index)
      if(index GREATER_EQUAL 0)
        continue()
      endif()
      list(APPEND seen "${header}")
      list(APPEND owners "${target}")
      set_property(GLOBAL APPEND PROPERTY ZARNEL_HEADER_CHECK_OF_${target} "${header}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES owners)
  add_custom_target(ZarnelHeaderCheck ALL)
  zarnel_header_check_pch()
  foreach(target IN LISTS owners)
    get_property(headers GLOBAL PROPERTY ZARNEL_HEADER_CHECK_OF_${target})
    zarnel_header_check_target(${target} ${headers})
  endforeach()
  list(LENGTH seen count)
  message(STATUS "Header check: ${count} engine headers, each compiled on its own (ZarnelHeaderCheck)")
endfunction()

# The precompiled standard headers of the check (clang only: g++ checks
# without them). Made with the check's own options, since clang refuses a
# precompiled file made with other language options.
set(ZARNEL_HEADER_CHECK_OPTIONS -Wall -Wextra -O0 -g0)
function(zarnel_header_check_pch)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(pch "${CMAKE_BINARY_DIR}/ZarnelHeaderCheck/HeaderCheckPrecompiled.pch")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(APPEND flags ${ZARNEL_HEADER_CHECK_OPTIONS} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION})
  set(header "${ZARNEL_ROOT}/cmake/HeaderCheckPrecompiled.h")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/ZarnelHeaderCheck")
  add_custom_command(OUTPUT "${pch}"
    COMMAND "${ZARNEL_ROOT}/cmake/make-test-pch.sh" "${CMAKE_CXX_COMPILER}" "${header}" "${pch}" ${flags}
    DEPENDS "${header}" "${ZARNEL_ROOT}/cmake/make-test-pch.sh"
    DEPFILE "${pch}.d"
    COMMENT "Precompiling the header check's standard headers"
    VERBATIM)
  add_custom_target(ZarnelHeaderCheckPch DEPENDS "${pch}")
  set(ZARNEL_HEADER_CHECK_PCH "${pch}" PARENT_SCOPE)
endfunction()

function(zarnel_header_check_target target)
  set(units "")
  foreach(header IN LISTS ARGN)
    string(REGEX REPLACE "\\.(h|hpp)$" ".cpp" unit "${header}")
    set(unit "${CMAKE_BINARY_DIR}/ZarnelHeaderCheck/${unit}")
    set(ZARNEL_HEADER_CHECK_HEADER "${header}")
    file(CONFIGURE OUTPUT "${unit}"
      CONTENT "// made by zarnel_header_check: the header alone\n#include \"@ZARNEL_HEADER_CHECK_HEADER@\"\n"
      @ONLY)
    list(APPEND units "${unit}")
  endforeach()
  set(check "ZarnelHeaderCheck.${target}")
  add_library(${check} OBJECT ${units})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${check} PRIVATE ${target})
  else()
    # Everything the target's own sources see, its private links included.
    target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  endif()
  get_property(context GLOBAL PROPERTY ZARNEL_HEADER_CHECK_CONTEXT_${target})
  if(context)
    target_link_libraries(${check} PRIVATE ${context})
  endif()
  # The parse only: no sanitizers, no optimisation, no debug information.
  set_property(TARGET ${check} PROPERTY COMPILE_OPTIONS ${ZARNEL_HEADER_CHECK_OPTIONS})
  set_property(TARGET ${check} PROPERTY UNITY_BUILD OFF)
  if(ZARNEL_HEADER_CHECK_PCH)
    set_property(TARGET ${check} PROPERTY POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${check} PRIVATE "SHELL:-include-pch \"${ZARNEL_HEADER_CHECK_PCH}\"")
    add_dependencies(${check} ZarnelHeaderCheckPch)
    zarnel_pch_compiler_launcher(${check})
  endif()
  add_dependencies(ZarnelHeaderCheck ${check})
endfunction()

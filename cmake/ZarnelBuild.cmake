# Build settings shared by every module: warnings, sanitizers, ccache and the
# helpers that create module libraries.

# The checkout's root, also when this file is included by the fuzz project.
get_filename_component(ZARNEL_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# ccache keyed on paths relative to the checkout, so that a clone in another
# folder (every CI run) hits what an earlier clone compiled: the base folder
# is the checkout and the working folder is not hashed. (Debug info keeps
# the folder of the clone that compiled first; mapping it with
# -fdebug-prefix-map is not done until the call-stack tests are seen to pass
# with it.)
find_program(ZARNEL_CCACHE ccache)
if(ZARNEL_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  set(ZARNEL_CCACHE_LAUNCHER /usr/bin/env "CCACHE_BASEDIR=${ZARNEL_ROOT}" CCACHE_NOHASHDIR=1
      "${ZARNEL_CCACHE}")
  set(CMAKE_C_COMPILER_LAUNCHER ${ZARNEL_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZARNEL_CCACHE_LAUNCHER})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(ZARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Unity builds compile several sources of a target as one translation unit,
# which cuts the compile time of a cold build (CI) about threefold; batches of
# 32 sources took a tenth less compile CPU in a cold test build than batches
# of 16 (most test programs fit one batch either way). File-local
# names must then be unique within a target; a source that cannot share a
# batch sets SKIP_UNITY_BUILD_INCLUSION. The batches are made by
# zarnel_unity_batches() at the end of the configuration.
option(ZARNEL_UNITY_BUILD "Compile the sources of each target in batches" OFF)
set(ZARNEL_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per batch in a unity build")

# ThreadSanitizer excludes the other sanitizers, so it gets a build folder of
# its own (build/tsan, made by scripts/test.sh) in which only the
# thread-heavy tests are built; the main build runs them (zarnel_tsan_tests).
option(ZARNEL_TSAN "Build with ThreadSanitizer" OFF)
set(ZARNEL_TSAN_BUILD_DIR "" CACHE PATH
  "A ThreadSanitizer build folder whose thread-heavy tests this build runs as well")
if(ZARNEL_TSAN)
  if(ZARNEL_SANITIZE)
    message(FATAL_ERROR "ZARNEL_TSAN and ZARNEL_SANITIZE cannot be combined")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Includes name their module from the repository root
# (#include "ZarnelKernel/Source/Threading/Mutex.h"), but no target sees the
# root itself: each target sees its own headers and those of the targets it
# links (zarnel_expose_headers), so a lower layer that includes a higher one
# fails to compile. Quoted includes written otherwise are refused at
# configuration (zarnel_check_includes).

# zarnel_check_includes()
# Fails the configuration when a module file has a quoted include that is
# not written from the repository root: the compiler finds such an include
# beside the including file, across any layer (scripts/check-includes.py
# prints one line per offence). The system's python3 comes first: a version
# manager's shim on the PATH starts several times slower.
function(zarnel_check_includes)
  find_program(ZARNEL_PYTHON3 python3 HINTS /usr/bin REQUIRED)
  execute_process(COMMAND "${ZARNEL_PYTHON3}" "${ZARNEL_ROOT}/scripts/check-includes.py" "${ZARNEL_ROOT}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Quoted includes must be written from the repository root (lines above)")
  endif()
endfunction()

add_compile_options(
  -Wall -Wextra
  -Wformat=2 -Werror=format -Werror=format-security
  -fno-strict-aliasing)

# The engine's own code builds without warnings: with this option (on by
# default) every warning in the libraries and programs of ZarnelKernel,
# platform, Core, Audio, NewRenderer and GameApp is an error, with clang and
# g++ alike. The top-level CMakeLists turns it on around those folders with
# zarnel_engine_warnings(ON) and off again before the tests and benchmarks.
# Third-party headers come in as system headers, whose warnings the
# compilers do not report.
option(ZARNEL_WARNINGS_AS_ERRORS "Treat warnings in the engine's own targets as errors" ON)

# zarnel_engine_warnings(<ON|OFF>)
# Targets of folders added after this call (and of the current one) treat
# warnings as errors (ON, when ZARNEL_WARNINGS_AS_ERRORS is set) or not.
macro(zarnel_engine_warnings state)
  get_property(_zarnel_options DIRECTORY PROPERTY COMPILE_OPTIONS)
  list(REMOVE_ITEM _zarnel_options -Werror)
  if(ZARNEL_WARNINGS_AS_ERRORS AND ${state})
    list(APPEND _zarnel_options -Werror)
  endif()
  set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "${_zarnel_options}")
endmacro()

if(ZARNEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Two optimisation levels for the engine in the sanitizer build
# (scripts/test.sh). The tests spend nearly all their engine time below the
# game floor: the kernel, the platform and audio layers, reflection, data,
# the scene layer, the renderer and the host, which the fuzzers read through
# as well. Those keep the build type's level. The game floor and what stands
# on it (the feature wings, their actions, the minigame library) compile at
# ZARNEL_COLD_ENGINE_OPTIMIZATION: at -O0 they took 9.7 CPU-minutes instead
# of 23.5 at -O1, for 5 more CPU-minutes of tests, and a new wing
# starts cold. The core's layers below the floor, and its console (whose
# screenshot and wallpaper writers walk every pixel), stay hot
# (ZARNEL_HOT_ENGINE_LIBRARIES). The scene layer at -O0 saved 3.2
# CPU-minutes of compile and cost 4.4 more of tests, so it is hot.
set(ZARNEL_COLD_ENGINE_OPTIMIZATION "" CACHE STRING
  "Optimisation option of the game floor and the targets on it (such as -O0); empty: the build type's")
set(ZARNEL_HOT_ENGINE_LIBRARIES
  CoreReflection_lib CoreData_lib CoreScene_lib CoreBuild_lib CoreRoot_lib CoreSpine_lib CoreConsole_lib)

# zarnel_cold_engine_optimization(<folder>...)
# Gives ZARNEL_COLD_ENGINE_OPTIMIZATION to every compiled target defined in
# the folders and their subfolders that ZARNEL_HOT_ENGINE_LIBRARIES does not
# name. The option follows the build type's flags, so it is the one that
# counts.
function(zarnel_cold_engine_optimization)
  if(NOT ZARNEL_COLD_ENGINE_OPTIMIZATION)
    return()
  endif()
  foreach(folder IN LISTS ARGN)
    get_filename_component(folder "${folder}" ABSOLUTE)
    zarnel_folder_targets(targets "${folder}")
    foreach(target IN LISTS targets)
      if(NOT target IN_LIST ZARNEL_HOT_ENGINE_LIBRARIES)
        target_compile_options(${target} PRIVATE ${ZARNEL_COLD_ENGINE_OPTIMIZATION})
      endif()
    endforeach()
  endforeach()
endfunction()

# The call-stack text finds a frame's source file and line through libdw,
# which looks the address up in .debug_aranges first; g++ writes that section
# with any debug information, clang only when asked (no effect without -g).
# Without it the kernel walks the compile units instead, which is slower.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-gdwarf-aranges)
endif()

# With clang, the sanitizer build also builds the fuzz targets (Tests/Fuzz):
# the libraries they read through get libFuzzer's coverage instrumentation
# (-fsanitize=fuzzer-no-link) and serve the tests and the fuzzers alike, so
# one compilation covers both.
if(ZARNEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ZARNEL_FUZZ_DEFAULT ON)
else()
  set(ZARNEL_FUZZ_DEFAULT OFF)
endif()
option(ZARNEL_FUZZ "Build the fuzz targets in this build (clang with ZARNEL_SANITIZE)" ${ZARNEL_FUZZ_DEFAULT})
if(ZARNEL_FUZZ AND NOT (ZARNEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  message(FATAL_ERROR "ZARNEL_FUZZ needs clang and ZARNEL_SANITIZE")
endif()

# The call-stack text names functions through the dynamic symbol table.
add_link_options(-rdynamic)

# Shared engine libraries (test builds): the 120-odd test programs then each
# link their own objects against the libraries in moments, instead of every
# one copying the whole engine in, which made linking the larger part of a
# cold test build. Every engine library becomes shared together, so each
# library's statics (logger, registries, hosts) still exist once per process.
# A shared library loads whole, so class registrations survive as they do
# with whole archives; --no-as-needed keeps a library that only registers
# classes from being dropped.
option(ZARNEL_SHARED_LIBS "Build the engine's libraries as shared libraries" OFF)
if(ZARNEL_SHARED_LIBS)
  set(ZARNEL_LIBRARY_TYPE SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:--no-as-needed)
else()
  set(ZARNEL_LIBRARY_TYPE STATIC)
endif()

# lld links large sanitizer programs several times faster than the default
# linker.
find_program(ZARNEL_LLD ld.lld)
if(ZARNEL_LLD)
  set(ZARNEL_USE_LLD_DEFAULT ON)
else()
  set(ZARNEL_USE_LLD_DEFAULT OFF)
endif()
option(ZARNEL_USE_LLD "Link with lld" ${ZARNEL_USE_LLD_DEFAULT})
if(ZARNEL_USE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

# zarnel_expose_headers(<target> <path>...)
# Makes the folders or files named (relative to the repository root) visible
# to <target> and to every target that links it, under their usual include
# path: each is linked into <build>/include/<target>/<same path>, and that
# folder becomes the target's include directory. A header is exposed by one
# target only, so it is reached by one path.
function(zarnel_expose_headers target)
  set(stage "${CMAKE_BINARY_DIR}/include/${target}")
  # Links left from an earlier configuration go first.
  get_property(staged GLOBAL PROPERTY ZARNEL_STAGED_${target})
  if(NOT staged)
    file(REMOVE_RECURSE "${stage}")
    set_property(GLOBAL PROPERTY ZARNEL_STAGED_${target} TRUE)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${target} INTERFACE "${stage}")
    else()
      target_include_directories(${target} PUBLIC "${stage}")
    endif()
  endif()
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS "${ZARNEL_ROOT}/${path}")
      message(FATAL_ERROR "zarnel_expose_headers(${target}): no ${path}")
    endif()
    get_filename_component(parent "${stage}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    # A file of a folder the target already exposes whole would be linked
    # through the folder's link, over its own source.
    file(REAL_PATH "${parent}" real_parent)
    file(REAL_PATH "${CMAKE_BINARY_DIR}" real_build)
    string(FIND "${real_parent}/" "${real_build}/" inside_build)
    if(NOT inside_build EQUAL 0)
      message(FATAL_ERROR "zarnel_expose_headers(${target}): ${path} lies in a folder it already exposes")
    endif()
    file(CREATE_LINK "${ZARNEL_ROOT}/${path}" "${stage}/${path}" SYMBOLIC)
    # Remembered for the header check (zarnel_header_check).
    set_property(GLOBAL APPEND PROPERTY ZARNEL_EXPOSED_HEADERS "${target}|${path}")
  endforeach()
endfunction()

# zarnel_folder_files(<out> <folder> [EXCLUDE <path>...])
# The files directly in <folder> (both relative to the repository root),
# without the excluded ones: for a folder whose files belong to more than one
# target, exposed file by file.
function(zarnel_folder_files out folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE "${ZARNEL_ROOT}" "${ZARNEL_ROOT}/${folder}/*")
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM entries ${ARG_EXCLUDE})
  endif()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# zarnel_folder_targets(<out> <folder>)
# The compiled targets (programs and libraries, not interface or custom
# targets) defined in <folder> and its subfolders.
function(zarnel_folder_targets out folder)
  set(found "")
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zarnel_folder_targets(below "${subfolder}")
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# zarnel_link_folder_targets(<folder> <library>...)
# Links the libraries to every compiled target defined in <folder> and its
# subfolders: test and benchmark programs and their helpers see their own
# tree's headers this way.
function(zarnel_link_folder_targets folder)
  zarnel_folder_targets(targets "${folder}")
  foreach(target IN LISTS targets)
    target_link_libraries(${target} PRIVATE ${ARGN})
  endforeach()
endfunction()

# zarnel_folder_executables(<out> <folder>)
# The executables defined in <folder> and its subfolders.
function(zarnel_folder_executables out folder)
  zarnel_folder_targets(targets "${folder}")
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# zarnel_add_module(<name> SOURCES ...)
# A module library whose objects must all reach the executable: libraries that
# hold self-registering reflected classes would otherwise lose every class
# that nothing references directly. <name> is an interface target that links
# the real library <name>_lib whole (an archive, or with ZARNEL_SHARED_LIBS a
# shared library, which loads whole); consumers simply link <name>.
function(zarnel_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name}_lib ${ZARNEL_LIBRARY_TYPE} ${ARG_SOURCES})
  add_library(${name} INTERFACE)
  if(ZARNEL_SHARED_LIBS)
    target_link_libraries(${name} INTERFACE ${name}_lib)
  else()
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_lib>")
  endif()
endfunction()

# zarnel_add_test(<name> SOURCES ... LIBS ... [ENV ...])
# One GoogleTest executable, registered with CTest twice: case by case
# (label `case`, for running one case with `ctest -R`) and whole in one
# process. scripts/test.sh runs the whole programs only: a process per case
# cost several times the tests' own time (sanitizer start-up, windows and GL
# contexts made anew for each case), and every case runs in the whole run.
function(zarnel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  zarnel_use_test_pch(${name})
  # The environment is handed over by running each test through env(1): a list
  # in the ENVIRONMENT property does not survive test discovery whole.
  if(ARG_ENV)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${ARG_ENV})
  endif()
  # The cases are listed as the program is linked, so the listing runs in
  # the build's parallel jobs rather than one program after another when
  # CTest starts (two minutes of a cold CI run). A ThreadSanitizer folder
  # lists them only if CTest is run in it: the main build runs its programs
  # whole.
  if(ZARNEL_TSAN)
    set(discovery PRE_TEST)
  else()
    set(discovery POST_BUILD)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE ${discovery}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS case)
  # The whole program once more in one process, its tests in a random order
  # (the seed is printed): state one test leaves behind for another shows.
  add_test(NAME Shuffled.${name}
    COMMAND /usr/bin/env ${ARG_ENV} $<TARGET_FILE:${name}> --gtest_shuffle)
  set_tests_properties(Shuffled.${name} PROPERTIES TIMEOUT 900 LABELS shuffled)
endfunction()

# Precompiled GoogleTest and standard headers for the test programs
# (Tests/Support/TestPrecompiled.h), with clang: about 2.5 CPU-seconds of
# parsing saved in each of the test programs' units. The file is made from
# standard input in the root folder and written to standard output, so it
# names no folder of the clone and comes out byte for byte the same in every
# clone; the compiler cache, which hashes it for each unit that uses it, then
# hits in a fresh clone as it does without it. Its users run the cache in
# depend mode (the preprocessor cannot expand a precompiled header made from
# standard input) with the sloppiness precompiled headers need; no test
# source uses __DATE__ or __TIME__. Clang refuses a precompiled header made
# with other language options (optimisation, PIE, sanitizers), so the file is
# made with the test programs' own options.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ZARNEL_TEST_PCH_DEFAULT ON)
else()
  set(ZARNEL_TEST_PCH_DEFAULT OFF)
endif()
option(ZARNEL_TEST_PCH "Precompile GoogleTest and the standard headers for the test programs (clang)"
  ${ZARNEL_TEST_PCH_DEFAULT})
if(ZARNEL_TEST_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZARNEL_TEST_PCH needs clang")
endif()

# zarnel_use_test_pch(<target>)
# The test program <target> compiles with the precompiled test headers
# (made on first use, with the options of the calling folder).
function(zarnel_use_test_pch target)
  if(NOT ZARNEL_TEST_PCH)
    return()
  endif()
  set(pch "${CMAKE_BINARY_DIR}/ZarnelTestPch/TestPrecompiled.pch")
  if(NOT TARGET ZarnelTestPch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    get_directory_property(options COMPILE_OPTIONS)
    list(REMOVE_ITEM options -Werror)
    list(APPEND flags ${options} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -D_REENTRANT)
    if(CMAKE_POSITION_INDEPENDENT_CODE)
      list(APPEND flags -fPIE)
    endif()
    # GoogleTest's own definitions (GTEST_HAS_PTHREAD) shape its headers.
    foreach(property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(gtest_flags GTest::gtest ${property})
      if(gtest_flags AND property STREQUAL "INTERFACE_COMPILE_DEFINITIONS")
        list(TRANSFORM gtest_flags PREPEND -D)
      endif()
      if(gtest_flags)
        list(APPEND flags ${gtest_flags})
      endif()
    endforeach()
    set(header "${ZARNEL_ROOT}/Tests/Support/TestPrecompiled.h")
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/ZarnelTestPch")
    add_custom_command(OUTPUT "${pch}"
      COMMAND "${ZARNEL_ROOT}/cmake/make-test-pch.sh" "${CMAKE_CXX_COMPILER}" "${header}" "${pch}" ${flags}
      DEPENDS "${header}" "${ZARNEL_ROOT}/cmake/make-test-pch.sh"
      DEPFILE "${pch}.d"
      COMMENT "Precompiling the test headers"
      VERBATIM)
    add_custom_target(ZarnelTestPch DEPENDS "${pch}")
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${pch}\"")
  add_dependencies(${target} ZarnelTestPch)
  zarnel_pch_compiler_launcher(${target})
endfunction()

# zarnel_pch_compiler_launcher(<target>)
# A target that reads a precompiled header runs the compiler cache in depend
# mode (the preprocessor cannot expand a precompiled header made from
# standard input), with the sloppiness precompiled headers need.
function(zarnel_pch_compiler_launcher target)
  if(ZARNEL_CCACHE_LAUNCHER)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER /usr/bin/env "CCACHE_BASEDIR=${ZARNEL_ROOT}"
      CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros "${ZARNEL_CCACHE}")
  endif()
endfunction()

# zarnel_tsan_tests(<test target> ...)
# In a ThreadSanitizer build: the target ZarnelTsanTests builds these tests
# and nothing else. In any other build given ZARNEL_TSAN_BUILD_DIR (an
# existing folder): each of them, as built there, runs as one CTest test.
function(zarnel_tsan_tests)
  if(ZARNEL_TSAN)
    add_custom_target(ZarnelTsanTests)
    add_dependencies(ZarnelTsanTests ${ARGN})
  elseif(ZARNEL_TSAN_BUILD_DIR AND IS_DIRECTORY "${ZARNEL_TSAN_BUILD_DIR}")
    foreach(target IN LISTS ARGN)
      get_target_property(folder ${target} BINARY_DIR)
      file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${folder}")
      # Faults are left to the kernel's own handlers, as in the engine.
      add_test(NAME ThreadSanitizer.${target}
        COMMAND /usr/bin/env ${ZARNEL_TEST_ENV}
                "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:handle_segv=0:handle_sigbus=0:allow_user_segv_handler=1:suppressions=${PROJECT_SOURCE_DIR}/Tests/tsan-suppressions.txt"
                "${ZARNEL_TSAN_BUILD_DIR}/${relative}/${target}" --gtest_shuffle)
      set_tests_properties(ThreadSanitizer.${target} PROPERTIES TIMEOUT 300)
    endforeach()
  endif()
endfunction()

# zarnel_add_kernel_copy_tests(<name> SOURCES ... [PROBE <source> <define>])
# The same test sources built once per kernel copy: <name> links the engine's
# copy, <name>Private the private copy (a translation unit sees exactly one
# copy). With PROBE, a helper program is built per copy as well and its path
# handed to the tests in the compile definition <define>.
function(zarnel_add_kernel_copy_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PROBE" ${ARGN})
  foreach(copy IN ITEMS ZarnelKernel ZarnelKernelPrivate)
    if(copy STREQUAL "ZarnelKernel")
      set(suffix "")
    else()
      set(suffix "Private")
    endif()
    zarnel_add_test(${name}${suffix}
      SOURCES ${ARG_SOURCES}
      LIBS ${copy}
      ENV "${ZARNEL_TEST_ENV}")
    if(ARG_PROBE)
      list(GET ARG_PROBE 0 probe_source)
      list(GET ARG_PROBE 1 probe_define)
      get_filename_component(probe_name "${probe_source}" NAME_WE)
      add_executable(${probe_name}${suffix} ${probe_source})
      target_link_libraries(${probe_name}${suffix} PRIVATE ${copy})
      target_compile_definitions(${name}${suffix} PRIVATE
        ${probe_define}="$<TARGET_FILE:${probe_name}${suffix}>")
      add_dependencies(${name}${suffix} ${probe_name}${suffix})
    endif()
  endforeach()
endfunction()

# zarnel_unity_batches(<folder>)
# Batches the C++ sources of every compiled target defined in <folder> and its
# subfolders (ZARNEL_UNITY_BUILD). CMake's own unity files include each source
# by its absolute path, so a clone in another folder misses the compiler
# cache on every batch; these name each source relative to the batch file,
# so that every clone compiles byte-identical batches. Sources with options
# of their own, generated ones and those marked SKIP_UNITY_BUILD_INCLUSION
# keep their own unit.
function(zarnel_unity_batches folder)
  if(NOT ZARNEL_UNITY_BUILD)
    return()
  endif()
  zarnel_folder_targets(targets "${folder}")
  foreach(target IN LISTS targets)
    zarnel_unity_batch_target(${target})
  endforeach()
endfunction()

function(zarnel_unity_batch_target target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batchable "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_source_file_property(skip "${source}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated "${source}" TARGET_DIRECTORY ${target} GENERATED)
    get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    get_source_file_property(definitions "${source}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(flags "${source}" TARGET_DIRECTORY ${target} COMPILE_FLAGS)
    if(skip OR generated OR options OR definitions OR flags)
      continue()
    endif()
    get_filename_component(absolute "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND batchable "${absolute}")
  endforeach()
  # A single source gets its batch as well: a file two targets of one folder
  # share is then compiled the same way in both.
  if(NOT batchable)
    return()
  endif()
  set(unity_dir "${binary_dir}/ZarnelUnity/${target}")
  set(batch_files "")
  set(index 0)
  set(in_batch 0)
  set(content "")
  foreach(absolute IN LISTS batchable)
    file(RELATIVE_PATH relative "${unity_dir}" "${absolute}")
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL ZARNEL_UNITY_BATCH_SIZE)
      zarnel_write_unity_batch("${unity_dir}/unity_${index}.cpp" "${content}")
      list(APPEND batch_files "${unity_dir}/unity_${index}.cpp")
      math(EXPR index "${index} + 1")
      set(in_batch 0)
      set(content "")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    zarnel_write_unity_batch("${unity_dir}/unity_${index}.cpp" "${content}")
    list(APPEND batch_files "${unity_dir}/unity_${index}.cpp")
  endif()
  set_source_files_properties(${batchable} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
endfunction()

# Written only when the text changes, so that configuring again rebuilds
# nothing.
function(zarnel_write_unity_batch path content)
  set(ZARNEL_UNITY_CONTENT "${content}")
  file(CONFIGURE OUTPUT "${path}" CONTENT "/* made by zarnel_unity_batches */\n@ZARNEL_UNITY_CONTENT@" @ONLY)
endfunction()

# The header check (ZARNEL_HEADER_CHECK): every engine header on its own.
include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)

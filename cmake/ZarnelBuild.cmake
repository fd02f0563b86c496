# Build settings shared by every module: warnings, sanitizers, ccache and the
# helpers that create module libraries.

find_program(ZARNEL_CCACHE ccache)
if(ZARNEL_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER "${ZARNEL_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${ZARNEL_CCACHE}")
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(ZARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Every target sees the repository root, so includes name their module:
# #include "ZarnelKernel/Source/Threading/Mutex.h".
include_directories("${PROJECT_SOURCE_DIR}")

add_compile_options(
  -Wall -Wextra
  -Wformat=2 -Werror=format -Werror=format-security
  -fno-strict-aliasing)

if(ZARNEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The call-stack text names functions through the dynamic symbol table.
add_link_options(-rdynamic)

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

# zarnel_add_module(<name> SOURCES ...)
# A module library whose objects must all reach the executable: libraries that
# hold self-registering reflected classes would otherwise lose every class
# that nothing references directly. <name> is an interface target that links
# the real archive <name>_lib whole; consumers simply link <name>.
function(zarnel_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_lib>")
endfunction()

# zarnel_add_test(<name> SOURCES ... LIBS ... [ENV ...])
# One GoogleTest executable registered with CTest case by case.
function(zarnel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  # The environment is handed over by running each test through env(1): a list
  # in the ENVIRONMENT property does not survive test discovery whole.
  if(ARG_ENV)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR /usr/bin/env ${ARG_ENV})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()

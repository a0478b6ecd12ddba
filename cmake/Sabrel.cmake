# Shared build settings and the two helpers every folder uses.

# Where ccache is installed every build goes through it (unless told otherwise): ./test's three
# builds and a developer's own then compile a source only once for each set of flags.
find_program(SABREL_CCACHE ccache)
if(SABREL_CCACHE)
  foreach(lang C CXX)
    if(NOT CMAKE_${lang}_COMPILER_LAUNCHER)
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${SABREL_CCACHE})
    endif()
  endforeach()
endif()

# Qt for the window layer, the skin generator and the window tests; found once for every folder.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)

# The language the interface starts in: 0 follows the user's locale (Chinese for a Chinese one,
# English otherwise) and shows the language button; 1 English only, 2 Chinese only (the language
# button hidden).
set(SABREL_LANGUAGE_MODE 0 CACHE STRING "Interface language mode: 0 locale, 1 English, 2 Chinese")

add_library(sabrel_options INTERFACE)
target_compile_definitions(sabrel_options INTERFACE SABREL_LANGUAGE_MODE=${SABREL_LANGUAGE_MODE})
target_compile_options(sabrel_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(sabrel_options INTERFACE ${PROJECT_SOURCE_DIR})

if(SABREL_SANITIZE)
  target_compile_options(sabrel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(sabrel_options INTERFACE -fsanitize=address,undefined)
endif()
if(SABREL_FUZZ)
  target_compile_options(sabrel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sabrel_options INTERFACE -fsanitize=address,undefined)
endif()
if(SABREL_TSAN)
  target_compile_options(sabrel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(sabrel_options INTERFACE -fsanitize=thread)
endif()

# sabrel_library(<name> [DEPS <targets>...])
# Builds every .cpp of the calling folder (not its subfolders) into one static library.
function(sabrel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sabrel_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE sabrel_options ${ARG_DEPS})
  endif()
endfunction()

# sabrel_test(<name> [TIMEOUT <seconds>] [DEPS <targets>...])
# One GoogleTest executable from every .cpp of the calling folder, each test registered with CTest.
# Tests run under one locale whatever the developer's: the window starts in English, and font
# names and the spreadsheet reader's answers do not change with the user's language. A test that
# wants Chinese switches to it; the locale tests set their own variables. The user's data folder
# of every test is one in the build folder, never the home directory. So is its temporary folder
# (GoogleTest's and the system's): tests name their files and settings there after themselves, and
# the same test run at once from two builds must not remove or rewrite the other's file half-way.
set(SABREL_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${SABREL_TEST_TMPDIR})

# A test that hangs fails on its own, by name, once its time is up: every test gets
# SABREL_TEST_TIMEOUT seconds unless its program names a longer TIMEOUT. Both are several times
# the longest a test of that program takes on a loaded two-core machine with the sanitizers on.
set(SABREL_TEST_TIMEOUT 240 CACHE STRING "Seconds a test may run before CTest stops it as hung")
# Listing a program's tests runs it once before its tests do; a loaded machine can take seconds.
set(SABREL_TEST_DISCOVERY_TIMEOUT 120)
function(sabrel_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${SABREL_TEST_TIMEOUT})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE sabrel_options test_support ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  # Every test runs through `cmake -E env`: CTest's per-test environment properties cannot carry
  # more than one variable through test discovery.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
               ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
               XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data
               TEST_TMPDIR=${SABREL_TEST_TMPDIR} TMPDIR=${SABREL_TEST_TMPDIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${SABREL_TEST_DISCOVERY_TIMEOUT}
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

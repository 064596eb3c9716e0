# Helpers shared by every module's CMakeLists.txt.

set(BR_WARNINGS -Wall -Wextra)
# GCC 12 warns falsely about overlapping copies inside std::string's own inline code when it
# optimises hard (its bug 105651, mended in 13): the warning names no line of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BR_WARNINGS -Wno-restrict)
endif()
if(BR_WERROR)
  list(APPEND BR_WARNINGS -Werror)
endif()
if(BR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# br_own_sources(<var> <patterns...>): the files matching the patterns in the calling folder and
# its subfolders, leaving out every subfolder that has a CMakeLists.txt of its own (a module or
# test of its own, such as src/race/track inside src/race).
function(br_own_sources var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# br_module(<name> [DEPS <targets...>]): a static library of every .cpp in the calling folder,
# with include root src/ so code includes "platform/core/numbers.h" and the like.
function(br_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  br_own_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${BR_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Headless environment and sanitizer defaults, an object library so it links into every test.
function(br_test_env)
  if(NOT TARGET br_test_env)
    add_library(br_test_env OBJECT ${PROJECT_SOURCE_DIR}/tests/env/headless_env.cpp)
    target_compile_definitions(br_test_env PRIVATE
      BR_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/env/lsan_suppressions.txt")
  endif()
endfunction()

# Headers whose tests draw on an offscreen GL context, and the one whose tests boot the whole
# game headless: a test file that includes one is labelled by it (see br_test).
set(BR_GL_TEST_HEADERS gl_fixture race_gl_session support/screenshot_session platform/app/offscreen_gl)
set(BR_WHOLE_GAME_TEST_HEADERS support/headless)

# br_test_suites(<var> <label> <sources...>): the GoogleTest suites of the sources that include
# a header of that cost label ("gl" or "whole_game"), as gtest filter patterns (a suite and its
# instantiations). A file's label is read when CMake configures.
function(br_test_suites var label)
  if(label STREQUAL "gl")
    list(JOIN BR_GL_TEST_HEADERS "|" headers)
  else()
    list(JOIN BR_WHOLE_GAME_TEST_HEADERS "|" headers)
  endif()
  set(patterns)
  foreach(source IN LISTS ARGN)
    file(READ ${source} text)
    if(NOT text MATCHES "#include \"([a-z_/]*/)?(${headers})\\.h\"")
      continue()
    endif()
    string(REGEX MATCHALL "\n(TEST|TEST_F|TEST_P)\\([A-Za-z0-9_]+," tests "${text}")
    foreach(test IN LISTS tests)
      string(REGEX REPLACE ".*\\(([A-Za-z0-9_]+),$" "\\1" suite "${test}")
      list(APPEND patterns "${suite}.*" "*/${suite}.*")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  set(${var} ${patterns} PARENT_SCOPE)
endfunction()

# br_test(<name> [DEPS <targets...>]): one GoogleTest executable of every .cpp in the calling
# folder. Tests run headless: offscreen video, silent audio, deterministic frames. Each test gets
# the cost label of its file: "gl" (draws on an offscreen GL context), "whole_game" (boots the
# whole game headless) or none, so `ctest -LE 'gl|whole_game'` runs the fast ones alone.
function(br_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  br_test_env()
  br_own_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${BR_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} br_test_env GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # NO_PRETTY_VALUES: a case's name is its suite's name generator's, not a dump of the
  # parameter's bytes (which holds pointers and so changes from build to build).
  br_test_suites(gl_suites gl ${sources})
  br_test_suites(game_suites whole_game ${sources})
  if(gl_suites AND game_suites)
    list(REMOVE_ITEM game_suites ${gl_suites})  # a suite with a GL file is a GL suite
  endif()
  set(labelled ${gl_suites} ${game_suites})
  if(NOT labelled)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    return()
  endif()
  list(JOIN labelled ":" others)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${others}")
  foreach(label gl whole_game)
    set(suites ${gl_suites})
    if(label STREQUAL "whole_game")
      set(suites ${game_suites})
    endif()
    if(suites)
      list(JOIN suites ":" filter)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${filter}"
                           PROPERTIES LABELS ${label})
    endif()
  endforeach()
endfunction()

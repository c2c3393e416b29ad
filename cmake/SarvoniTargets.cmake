# Helpers shared by every folder's CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/SarvoniLayers.cmake)

function(sarvoni_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# sarvoni_library(NAME SOURCES ... [DEPS ...])
# One static library per folder; its headers are included as "folder/Header.h" from the project root.
# Its links and includes are checked against its folder's row in cmake/SarvoniLayers.cmake.
function(sarvoni_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  sarvoni_warnings(${name})
  sarvoni_folder_of(${CMAKE_CURRENT_SOURCE_DIR} folder)
  set_target_properties(${name} PROPERTIES SARVONI_FOLDER ${folder})
  if(folder STREQUAL "tests")
    set_target_properties(${name} PROPERTIES SARVONI_FAKE TRUE)
  endif()
  sarvoni_check_layers(${name} ${folder})
endfunction()

# sarvoni_test(NAME LABEL label SOURCES ... [DEPS ...])
# A GoogleTest program registered with CTest; every case carries the folder's label. Every suite
# links the shared test support (tests/support).
function(sarvoni_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} sarvoni_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  sarvoni_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# sarvoni_make_folders(VAR OUTPUTS...): sets VAR to a command that makes the folders of the outputs.
# A custom command runs it first: Ninja makes its outputs' folders, other generators do not.
function(sarvoni_make_folders var)
  set(folders)
  foreach(output IN LISTS ARGN)
    get_filename_component(folder ${output} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${var} ${CMAKE_COMMAND} -E make_directory ${folders} PARENT_SCOPE)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order.
function(sarvoni_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()

# sarvoni_benchmark(NAME SOURCES ... [DEPS ...]): a Google Benchmark program (never a test).
function(sarvoni_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  sarvoni_warnings(${name})
endfunction()

# sarvoni_fuzzer(NAME LABEL label SOURCES ... [DEPS ...] [CORPUS dir]): a libFuzzer target (clang only),
# registered with CTest under the label "fuzz" to run for a short, fixed time.
set(SARVONI_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz target runs under ctest")
function(sarvoni_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(seeds)
  if(ARG_CORPUS)
    set(seeds ${ARG_CORPUS})
  endif()
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${SARVONI_FUZZ_SECONDS} -rss_limit_mb=2048 ${corpus} ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

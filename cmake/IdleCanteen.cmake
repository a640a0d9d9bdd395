# Helpers shared by every module.
#
# ic_module(NAME [DEPS ...]) in a module folder makes the static library ic_<NAME>
# from every .cpp of that folder. Include paths start at the repository root:
#   #include "engine/core/Node.h"

function(ic_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12's flow-based buffer warnings misfire inside libstdc++ containers once the
  # optimiser inlines them (GCC bugs 105329, 106199); the sanitizer build checks these
  # accesses for real.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
    # A unity build makes each .cpp an included file, where g++ flags the coroutine
    # frames of local types as if they lived in a header.
    if(CMAKE_UNITY_BUILD)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(IC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(IC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()


# Sources of this folder, leaving out sub-folders that are modules of their own
# (they hold a CMakeLists.txt and are added as sub-directories instead).
function(ic_own_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(cm ${nested})
    get_filename_component(dir ${cm} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(ic_add_nested_dirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(ic_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  ic_own_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  ic_own_sources(hdrs ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  ic_add_nested_dirs()
  if(srcs)
    add_library(ic_${name} STATIC ${srcs} ${hdrs})
    target_include_directories(ic_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(ic_${name} PUBLIC ${M_DEPS})
    ic_warnings(ic_${name})
  else()
    add_library(ic_${name} INTERFACE ${hdrs})
    target_include_directories(ic_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(ic_${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# ic_tests(NAME [DEPS ...]) in a tests/ folder: one GoogleTest program test_<NAME>
# from every .cpp of the folder, registered with CTest.
function(ic_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  ic_own_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  ic_add_nested_dirs()
  if(NOT srcs)
    # A folder whose tests are still to come builds an empty program.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp "")
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp)
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  ic_warnings(test_${name})
  add_dependencies(test_${name} ic_assets)
  include(GoogleTest)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# ic_program(NAME SOURCES... DEPS ...): a program in bin/.
function(ic_program name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  ic_warnings(${name})
  add_dependencies(${name} ic_assets)
endfunction()

# ic_bench(NAME SOURCES... DEPS ...): a Google Benchmark program bench_<NAME>.
function(ic_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark)
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  ic_warnings(bench_${name})
  add_dependencies(bench_${name} ic_assets)
endfunction()

# Adds every sub-folder holding a CMakeLists.txt (a layer folder's whole CMakeLists).
function(ic_add_module_dirs)
  ic_add_nested_dirs()
endfunction()

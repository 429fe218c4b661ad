# A target is made of every .cpp file in its FOLDERS (by default the current one), less those in the EXCEPT folders.
function(crosstown_add_sources target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  foreach(folder IN LISTS ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  # The headers need C++20, also in an app that builds with another standard.
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# crosstown_library(<name> [FOLDERS ...] [EXCEPT ...] [PUBLIC <libraries>] [PRIVATE <libraries>])
function(crosstown_library name)
  add_library(${name} STATIC)
  crosstown_add_sources(${name} ${ARGN})
endfunction()

# The three kinds of program take the same arguments.
function(crosstown_program name)
  add_executable(${name})
  add_dependencies(${name} assets)
  crosstown_add_sources(${name} ${ARGN})
endfunction()

# Tests link the fixtures they name: test_support, or base_test_support where the engine is not built.
function(crosstown_tests name)
  crosstown_program(${name} ${ARGN} PRIVATE GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

function(crosstown_benchmarks name)
  crosstown_program(${name} ${ARGN} PRIVATE benchmark::benchmark_main)
endfunction()

# Compiles the target as an app compiles its own code, with an app's options in place of this project's.
function(crosstown_compile_as_an_app target)
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${CROSSTOWN_APP_COMPILE_OPTIONS})
endfunction()

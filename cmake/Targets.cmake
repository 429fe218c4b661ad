# What an app may include is a folder of the build that holds a link to each public header, under its path from the
# repository's root, so that an app writes the same include lines as the project. The SDK's libraries give that folder
# to whatever links them and keep the repository's root, and so Runtime/, to their own sources.
set(CROSSTOWN_PUBLIC_HEADERS ${PROJECT_BINARY_DIR}/include)
# Made afresh at each configuration, so that a header no longer published is gone.
file(REMOVE_RECURSE ${CROSSTOWN_PUBLIC_HEADERS})

# crosstown_publish(<folder or file pattern>...): lets an app include the headers below each folder, or those that a
# pattern of the current folder matches.
function(crosstown_publish)
  foreach(entry IN LISTS ARGN)
    get_filename_component(path ${entry} ABSOLUTE)
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${path}/*.h)
    else()
      file(GLOB headers CONFIGURE_DEPENDS ${path})
    endif()
    if(NOT headers)
      message(FATAL_ERROR "crosstown_publish: ${path} names no header.")
    endif()
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
      get_filename_component(folder ${CROSSTOWN_PUBLIC_HEADERS}/${name} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${header} ${CROSSTOWN_PUBLIC_HEADERS}/${name} SYMBOLIC)
    endforeach()
  endforeach()
endfunction()

# crosstown_compile_published(<name> <libraries>...): an object library of one file that includes every published
# header, with no include folder but those that the libraries give, so that a public header that includes one not
# published fails to build.
function(crosstown_compile_published name)
  file(GLOB_RECURSE headers RELATIVE ${CROSSTOWN_PUBLIC_HEADERS} ${CROSSTOWN_PUBLIC_HEADERS}/*.h)
  list(TRANSFORM headers REPLACE "^(.+)$" "#include \"\\1\"" OUTPUT_VARIABLE includes)
  list(JOIN includes "\n" includes)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "${includes}\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  crosstown_compile_as_an_app(${name})
endfunction()

# A target is made of every .cpp file in its FOLDERS (by default the current one), less those in the EXCEPT folders.
# A target of the SDK, marked SDK, passes on only the published headers; the project's own pass on the whole repository.
function(crosstown_add_sources target)
  cmake_parse_arguments(ARG "SDK" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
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
  if(ARG_SDK)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} PUBLIC ${CROSSTOWN_PUBLIC_HEADERS})
    # The program that links the SDK built with sanitizers links their runtime, and its own code is checked alike.
    if(CROSSTOWN_SANITIZERS)
      target_compile_options(${target} INTERFACE -fsanitize=${CROSSTOWN_SANITIZERS})
      target_link_options(${target} INTERFACE -fsanitize=${CROSSTOWN_SANITIZERS})
    endif()
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# crosstown_library(<name> [SDK] [FOLDERS ...] [EXCEPT ...] [PUBLIC <libraries>] [PRIVATE <libraries>])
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

# Compiles the target as an app compiles its own code, with an app's options in place of this project's, and only the
# headers that the libraries it links publish.
function(crosstown_compile_as_an_app target)
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${CROSSTOWN_APP_COMPILE_OPTIONS})
  set_property(TARGET ${target} PROPERTY INCLUDE_DIRECTORIES)
endfunction()

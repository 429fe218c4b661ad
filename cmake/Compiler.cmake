# The rules hold no coroutine, so g++ 12 may build them alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND NOT CROSSTOWN_RULES_ONLY)
  message(FATAL_ERROR
    " g++ 12 destroys temporaries inside a co_await expression twice: build with clang++-19 (cmake --preset debug).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Every program lies beside the assets folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
  -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Werror
  # Designated initialisers name only the fields that matter. g++ can't warn of the positional ones alone. An app's
  # options (below) keep the warning, so every field of a public record has a default.
  $<IF:$<CXX_COMPILER_ID:Clang>,-Wno-missing-designated-field-initializers,-Wno-missing-field-initializers>
  # This standard library's stable_sort calls a function that the library itself marks as deprecated.
  -U__DEPRECATED
  # No fused multiply-add, so that x86-64 and arm64 play the same game.
  -ffp-contract=off
  # Every member that a mutex guards says so, and clang refuses a use without the lock (base/Mutex.h).
  $<$<CXX_COMPILER_ID:Clang>:-Wthread-safety>)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
add_link_options($<$<CXX_COMPILER_ID:Clang>:-fuse-ld=lld>)

if(CROSSTOWN_SANITIZERS)
  set(sanitizer_options -fsanitize=${CROSSTOWN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -O1 -gline-tables-only)
  add_compile_options(${sanitizer_options})
  add_link_options(-fsanitize=${CROSSTOWN_SANITIZERS})
endif()

# An app compiles the SDK's headers under flags of its own: the usual warnings as errors, and none of this project's
# suppressions above. The sanitizers stay, as the program links their runtime.
set(CROSSTOWN_APP_COMPILE_OPTIONS -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:Clang>:-Wthread-safety> ${sanitizer_options})

# Debian's cross compiler for arm64, with the arm64 libraries that Debian's multiarch packages put beside the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++-12)

# The tests run under user-mode emulation with the loader of those packages: the cross compiler's own, in
# /usr/aarch64-linux-gnu, is of another build than the C library that they bring.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# Else pkg-config, which some of CMake's finders ask, names the host's libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Cross-compiling for 64-bit Windows with Debian's mingw-w64 tool chain
# (g++-mingw-w64-x86-64, posix threads). Use with
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Qt is not looked for among the host's packages, so only the parts without Qt
# are built; the tests then run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PLUSSZO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLUSSZO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLUSSZO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PLUSSZO_MINGW_PREFIX}-windres)

# Headers, libraries and CMake packages come from the target's root only.
set(CMAKE_FIND_ROOT_PATH /usr/${PLUSSZO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: the compiler's run-time libraries are linked in,
# so they run without mingw's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

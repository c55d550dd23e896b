# Cross-compiling for 64-bit Windows with Debian's mingw-w64 tool chain
# (g++-mingw-w64-x86-64, posix threads). Use with
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Qt for Windows is not among the host's packages. Without it only the parts
# without Qt are built; with -DPLUSSZO_WINDOWS_QT_PREFIX=<unpacked Qt for mingw>
# the whole game is, with Debian's native Qt of the same version as the host
# tools (moc, rcc). The tests then run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PLUSSZO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLUSSZO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLUSSZO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PLUSSZO_MINGW_PREFIX}-windres)

# Headers, libraries and CMake packages come from the target's root only.
set(CMAKE_FIND_ROOT_PATH /usr/${PLUSSZO_MINGW_PREFIX})
if(PLUSSZO_WINDOWS_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PLUSSZO_WINDOWS_QT_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${PLUSSZO_WINDOWS_QT_PREFIX}")
  set(QT_HOST_PATH /usr CACHE PATH "Native Qt whose moc, rcc and uic the cross build uses")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the native Qt")
endif()
# try_compile projects read this file again and need the same roots.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PLUSSZO_WINDOWS_QT_PREFIX PLUSSZO_MINGW_STATIC_RUNTIME)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without Qt the executables are self-contained: the compiler's run-time
# libraries are linked in, so they run without mingw's DLLs beside them. Qt's
# DLLs need those run-time DLLs anyway, so a build with Qt (and Qt's own build)
# shares them with Qt: one C++ run-time in the process.
if(NOT DEFINED PLUSSZO_MINGW_STATIC_RUNTIME)
  if(PLUSSZO_WINDOWS_QT_PREFIX)
    set(PLUSSZO_MINGW_STATIC_RUNTIME OFF)
  else()
    set(PLUSSZO_MINGW_STATIC_RUNTIME ON)
  endif()
endif()
if(PLUSSZO_MINGW_STATIC_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

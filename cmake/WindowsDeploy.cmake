# The Windows build with Qt: each program gets the DLLs and Qt plugins it needs
# beside it as part of its build (see WindowsRuntime.cmake), so that it runs
# straight from the build folder under Wine and is installed with them.

# Windows' own DLLs as Wine builds them: what a program may import without
# carrying it.
set(PLUSSZO_WINDOWS_SYSTEM_DLLS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    CACHE PATH "Windows' system DLLs (Wine's), which a program need not carry")

# The compiler's run-time DLLs (libstdc++, libgcc, winpthread) and Qt's.
get_filename_component(plusszo_mingw_bin "${CMAKE_CXX_COMPILER}" DIRECTORY)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE plusszo_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(plusszo_gcc_runtime_dir "${plusszo_libstdcxx}" DIRECTORY)
set(PLUSSZO_WINDOWS_DLL_DIRS
    "${PLUSSZO_WINDOWS_QT_PREFIX}/bin" "${plusszo_gcc_runtime_dir}" "/usr/${PLUSSZO_MINGW_PREFIX}/lib")

find_program(PLUSSZO_OBJDUMP NAMES ${PLUSSZO_MINGW_PREFIX}-objdump REQUIRED)

# plusszo_windows_runtime(<target> [PLUGINS <plugin>...]): after each link of
# the target, its DLLs and the named plugins (paths below Qt's plugins folder,
# such as platforms/qwindows.dll) are put beside it, and their names listed in
# <target>.dlls beside it.
function(plusszo_windows_runtime target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PLUGINS")
  # Lists travel to the script with "|" between their items.
  list(JOIN PLUSSZO_WINDOWS_DLL_DIRS "|" dirs)
  list(JOIN arg_PLUGINS "|" plugins)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            "-DEXECUTABLE=$<TARGET_FILE:${target}>"
            "-DOBJDUMP=${PLUSSZO_OBJDUMP}"
            "-DSEARCH_DIRS=${dirs}"
            "-DPLUGIN_ROOT=${PLUSSZO_WINDOWS_QT_PREFIX}/plugins"
            "-DPLUGINS=${plugins}"
            "-DSYSTEM_DLL_DIR=${PLUSSZO_WINDOWS_SYSTEM_DLLS}"
            "-DLIST_FILE=$<TARGET_FILE:${target}>.dlls"
            -P "${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake"
    VERBATIM)
endfunction()

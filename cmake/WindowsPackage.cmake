# Installation on Windows and the Windows packages:
#
#   cmake --install build --prefix <folder> --component program
#       the portable folder: plusszo.exe with its DLLs and Qt plugins beside it
#   (cd build && cpack)
#       build/plusszo-<version>-win64.exe, the installer (NSIS)
#
# Everything lies flat in one folder, as Windows programs do: the program
# looks for its Qt plugins in platforms\ and styles\ beside itself.
# scripts/windows-build.sh makes both.

install(TARGETS plusszo RUNTIME DESTINATION . COMPONENT program)
# The DLLs and plugins that the build put beside the program (their list is
# written by the build, so it is read when installing).
install(CODE "
  file(STRINGS \"$<TARGET_FILE:plusszo>.dlls\" runtime_files)
  foreach(runtime_file IN LISTS runtime_files)
    get_filename_component(subfolder \"\${runtime_file}\" DIRECTORY)
    file(INSTALL \"$<TARGET_FILE_DIR:plusszo>/\${runtime_file}\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${subfolder}\")
    # Debian's compiler run-time DLLs carry their symbols (libstdc++ is 24 MB).
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${CMAKE_INSTALL_PREFIX}/\${runtime_file}\")
    endif()
  endforeach()
" COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT program)

# The installer: into Program Files, a Start-menu shortcut with the program's
# icon, and an uninstaller that removes what was installed. The player's
# settings and pages in %APPDATA%\plusszo are the player's: they stay.
set(CPACK_GENERATOR "NSIS")
set(CPACK_PACKAGE_NAME "plusszo")
set(CPACK_PACKAGE_VENDOR "Kavrin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Összeadás és kivonás gyerekeknek")
set(CPACK_PACKAGE_FILE_NAME "plusszo-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Plusszo")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Plusszo")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Start menu: "Plusszo" starts plusszo.exe, which carries the icon.
set(CPACK_PACKAGE_EXECUTABLES "plusszo;Plusszo")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Plusszo")
set(CPACK_NSIS_PACKAGE_NAME "Plusszo")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/plusszo.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/plusszo.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "plusszo.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer for a 64-bit program: it sees the real Program Files and
# registry, and runs where Windows' 32-bit layer (or Wine's) is not installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(CPack)

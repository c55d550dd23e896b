# Installation on Windows, beside the common install rules (cmake/Install.cmake,
# whose marker tells an installed copy from a portable one):
#
#   cmake --install build --prefix <folder> --component program
#       the portable folder: plusszo.exe with its DLLs and Qt plugins beside it
#   (cd build && cpack -G NSIS)
#       build/plusszo-<version>-win64.exe, the installer (cmake/WindowsInstaller.cmake):
#       the same files and the marker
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

# The installer, made by cpack with NSIS from the two components above and
# below; its own settings are read from cmake/WindowsInstaller.cmake when
# cpack runs.
set(CPACK_GENERATOR "NSIS")
set(CPACK_PACKAGE_NAME "plusszo")
set(CPACK_PACKAGE_VENDOR "Kavrin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstallerScript.cmake)
include(CPack)

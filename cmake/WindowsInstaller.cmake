# The Windows installer's settings, read by cpack over the defaults that
# cmake/WindowsPackage.cmake gives. It installs into Program Files, makes a
# Start-menu shortcut with the program's icon, and an uninstaller that removes
# what was installed. The player's settings and pages in %APPDATA%\plusszo are
# the player's: they stay.
set(CPACK_GENERATOR "NSIS")
set(CPACK_PACKAGE_NAME "plusszo")
set(CPACK_PACKAGE_VENDOR "Kavrin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Összeadás és kivonás gyerekeknek")
set(CPACK_PACKAGE_FILE_NAME "plusszo-${CPACK_PACKAGE_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Plusszo")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Plusszo")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_LIST_DIR}/../LICENSE")
set(CPACK_STRIP_FILES ON)
# Start menu: "Plusszo" starts plusszo.exe, which carries the icon.
set(CPACK_PACKAGE_EXECUTABLES "plusszo;Plusszo")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Plusszo")
set(CPACK_NSIS_PACKAGE_NAME "Plusszo")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_LIST_DIR}/../assets/plusszo.ico")
set(CPACK_NSIS_MUI_UNIICON "${CMAKE_CURRENT_LIST_DIR}/../assets/plusszo.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "plusszo.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The last page offers to start the game.
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "plusszo.exe")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer is a 64-bit program (CPACK_NSIS_DEFINES, set in the top-level
# CMakeLists.txt): it sees the real Program Files and registry, and runs where
# Windows' 32-bit layer (or Wine's) is not installed.
# The program with its DLLs, and the marker that makes it keep its settings
# and pages in %APPDATA%\plusszo (it cannot write in Program Files); not the
# desktop files of the Linux installation. Named as the two components to
# install rather than as installer components, which would take the place of
# the installer's defines above with their own.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 plusszo_build_dir)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${plusszo_build_dir};plusszo;program;/"
    "${plusszo_build_dir};plusszo;installed_marker;/")
# Into the installation folder itself, with no prefix below it.
set(CPACK_PACKAGING_INSTALL_PREFIX "")

# The installer's script: CMake's own NSIS template, made the Plusszo
# installer's at configure time, and found by cpack through CPACK_MODULE_PATH:
#
# - it speaks Hungarian, the game's language, whatever the language of
#   Windows (English when started with /EN);
# - its last page offers to start the game, in Hungarian;
# - it carries a version resource: product, version, publisher;
# - its uninstaller also removes the publisher's registry key once it is empty.
#
# Each change is made on the exact text of the template; a template that no
# longer has that text stops the configure step, so no change is lost quietly.

set(plusszo_nsis_template "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${plusszo_nsis_template}" plusszo_nsis)

function(_plusszo_nsis_replace old new)
  string(FIND "${plusszo_nsis}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${plusszo_nsis_template} has no \"${old}\": cmake/WindowsInstallerScript.cmake needs a look")
  endif()
  string(REPLACE "${old}" "${new}" changed "${plusszo_nsis}")
  set(plusszo_nsis "${changed}" PARENT_SCOPE)
endfunction()

# Hungarian first (the default), English beside it; no other language.
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" plusszo_nsis "${plusszo_nsis}")
_plusszo_nsis_replace(";Languages\n" ";Languages\n
  !insertmacro MUI_LANGUAGE \"Hungarian\" ;first language is the default language
  !insertmacro MUI_LANGUAGE \"English\"

  VIProductVersion \"${PROJECT_VERSION}.0\"
  VIFileVersion \"${PROJECT_VERSION}.0\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"ProductName\" \"Plusszo\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"ProductVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"CompanyName\" \"Kavrin\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"FileVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"FileDescription\" \"Plusszo telepítő\"
  VIAddVersionKey /LANG=\${LANG_HUNGARIAN} \"LegalCopyright\" \"© Kavrin\"
")

_plusszo_nsis_replace("@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@\n"
  "!define MUI_FINISHPAGE_RUN_TEXT \"Plusszo indítása\"\n@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@\n")

# Windows would pick the language of its own user interface among those above.
_plusszo_nsis_replace("Function .onInit\n" "Function .onInit
  StrCpy $LANGUAGE \${LANG_HUNGARIAN}
  \${GetParameters} $R0
  ClearErrors
  \${GetOptions} $R0 \"/EN\" $R1
  IfErrors +2
    StrCpy $LANGUAGE \${LANG_ENGLISH}
")
_plusszo_nsis_replace("Function un.onInit\n" "Function un.onInit\n  StrCpy $LANGUAGE \${LANG_HUNGARIAN}\n")
_plusszo_nsis_replace("  !include \"MUI.nsh\"\n" "  !include \"MUI.nsh\"\n  !include \"FileFunc.nsh\"\n")

# Its own questions in Hungarian too.
_plusszo_nsis_replace(
  "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
  "\"A @CPACK_NSIS_PACKAGE_NAME@ már telepítve van.$\\n$\\nEltávolítsam a régi változatot, mielőtt az újat telepítem?\"")
_plusszo_nsis_replace("\"Uninstall failed.\"" "\"A régi változat eltávolítása nem sikerült.\"")

# The uninstaller removes the program's key below the publisher's; the
# publisher's own key goes too when nothing else is left in it.
_plusszo_nsis_replace(
  "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n"
  "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n")

set(plusszo_nsis_dir "${CMAKE_BINARY_DIR}/nsis-template")
file(WRITE "${plusszo_nsis_dir}/NSIS.template.in" "${plusszo_nsis}")
set(CPACK_MODULE_PATH "${plusszo_nsis_dir}")

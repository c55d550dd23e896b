# The marker's path from the program's folder, for the layouts the install
# rules meet: the usual one, Debian's games folder, absolute folders, and the
# flat layout of a Windows installer.
#   cmake -P marker_path_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/InstallMarker.cmake)

set(cases
  "bin|share|../share/plusszo/installed"
  "games|share|../share/plusszo/installed"
  "/usr/games|/usr/share|../share/plusszo/installed"
  "bin/|share/|../share/plusszo/installed"
  ".|.|plusszo/installed"
  ".|share|share/plusszo/installed"
  "bin|.|../plusszo/installed"
  "lib/plusszo/bin|share|../../../share/plusszo/installed")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 bindir)
  list(GET fields 1 datadir)
  list(GET fields 2 expected)
  plusszo_install_marker_path(actual "${bindir}" "${datadir}")
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "bin '${bindir}', data '${datadir}': '${actual}', expected '${expected}'")
    set(failed 1)
  endif()
endforeach()

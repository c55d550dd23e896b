# Installation.
#
#   cmake --install build --prefix /some/prefix    the files below under the prefix
#
# The Debian package (debian/) is made from these same rules by debhelper.
#
# The program finds its pictures and pages inside its own executable, so an
# installation is the executable plus what the desktop needs to offer it: the
# menu entry, the icon in the hicolor theme, the software-centre description,
# the manual page, and the licence and README.

include(GNUInstallDirs)

set(PLUSSZO_APP_ID "hu.kavrin.plusszo")

# Where the program and its data go below the prefix. A package or installer
# with its own layout sets these (a Debian package puts games in "games"; a
# flat layout sets both to ".").
set(PLUSSZO_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "Folder of the installed program, below the prefix")
set(PLUSSZO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}" CACHE STRING "Folder of the installed data, below the prefix")
# Debian ships the licence as /usr/share/doc/plusszo/copyright from
# debian/copyright and wants no second copy beside it.
option(PLUSSZO_INSTALL_LICENSE "Install the LICENSE file with the documentation" ON)

install(TARGETS plusszo RUNTIME DESTINATION ${PLUSSZO_INSTALL_BINDIR})

# An installed copy keeps its settings and pages in each user's own folders,
# whoever runs it; a copy run where it was built or unpacked keeps them beside
# itself when it can. The marker installed here is what tells the two apart;
# it is a component of its own, so that a portable archive can leave it out.
include(${CMAKE_CURRENT_LIST_DIR}/InstallMarker.cmake)
plusszo_install_marker_path(PLUSSZO_MARKER_FROM_PROGRAM "${PLUSSZO_INSTALL_BINDIR}" "${PLUSSZO_INSTALL_DATADIR}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/common/InstalledCopy.cpp TARGET_DIRECTORY plusszo_common
             APPEND PROPERTY COMPILE_DEFINITIONS "PLUSSZO_INSTALL_MARKER=\"${PLUSSZO_MARKER_FROM_PROGRAM}\"")
file(WRITE ${PROJECT_BINARY_DIR}/install-marker/${PLUSSZO_INSTALL_MARKER_NAME}
     "This copy of Plusszo was installed: it keeps its settings and pages in each user's own folders.\n")
install(FILES ${PROJECT_BINARY_DIR}/install-marker/${PLUSSZO_INSTALL_MARKER_NAME}
        DESTINATION ${PLUSSZO_INSTALL_DATADIR}/plusszo COMPONENT installed_marker)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PLUSSZO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PLUSSZO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/plusszo.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The 32 x 32 icon the program's windows carry, and the larger drawings of it.
install(FILES ${PROJECT_SOURCE_DIR}/assets/plusszo.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${PLUSSZO_APP_ID}.png)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/plusszo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PLUSSZO_APP_ID}.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(PLUSSZO_INSTALL_LICENSE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

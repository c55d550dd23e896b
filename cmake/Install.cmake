# Installation and the Debian package.
#
#   cmake --install build --prefix /some/prefix    the files below under the prefix
#   (cd build && cpack)                            build/plusszo_<version>_<arch>.deb
#
# The program finds its pictures and pages inside its own executable, so an
# installation is the executable plus what the desktop needs to offer it: the
# menu entry, the icon in the hicolor theme, the software-centre description,
# and the licence and README.

include(GNUInstallDirs)

set(PLUSSZO_APP_ID "hu.kavrin.plusszo")

# Where the program and its data go below the prefix. A package or installer
# with its own layout sets these (a Debian package puts games in "games"; a
# flat layout sets both to ".").
set(PLUSSZO_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "Folder of the installed program, below the prefix")
set(PLUSSZO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}" CACHE STRING "Folder of the installed data, below the prefix")

install(TARGETS plusszo RUNTIME DESTINATION ${PLUSSZO_INSTALL_BINDIR})

# An installed copy keeps its settings and pages in each user's own folders,
# whoever runs it; a copy run where it was built or unpacked keeps them beside
# itself when it can. The marker installed here is what tells the two apart;
# it is a component of its own, so that a portable archive can leave it out.
include(${CMAKE_CURRENT_LIST_DIR}/InstallMarker.cmake)
plusszo_install_marker_path(PLUSSZO_MARKER_FROM_PROGRAM "${PLUSSZO_INSTALL_BINDIR}" "${PLUSSZO_INSTALL_DATADIR}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/common/InstalledCopy.cpp TARGET_DIRECTORY plusszo_routines
             APPEND PROPERTY COMPILE_DEFINITIONS "PLUSSZO_INSTALL_MARKER=\"${PLUSSZO_MARKER_FROM_PROGRAM}\"")
file(WRITE ${PROJECT_BINARY_DIR}/install-marker/${PLUSSZO_INSTALL_MARKER_NAME}
     "This copy of Plusszo was installed: it keeps its settings and pages in each user's own folders.\n")
install(FILES ${PROJECT_BINARY_DIR}/install-marker/${PLUSSZO_INSTALL_MARKER_NAME}
        DESTINATION ${PLUSSZO_INSTALL_DATADIR}/plusszo COMPONENT installed_marker)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PLUSSZO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PLUSSZO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 32 x 32 icon the program's windows carry, and the larger drawings of it.
install(FILES ${PROJECT_SOURCE_DIR}/assets/plusszo.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${PLUSSZO_APP_ID}.png)
foreach(size 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/plusszo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PLUSSZO_APP_ID}.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian looks for a package's licence in /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The Debian package: installs under /usr; its library dependencies (the Qt 6
# Core, Gui and Widgets libraries, the C and C++ run-time) are read from the
# executable by dpkg-shlibdeps, and what the program loads at run time without
# linking it (the X11 platform plugin, the design font's stand-in) is named
# explicitly.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "plusszo")
set(CPACK_PACKAGE_VENDOR "Kavrin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition and subtraction game for children")
set(CPACK_PACKAGE_DESCRIPTION "A stick figure jumps along a number line over the water to the result of an
addition or a subtraction; it lands on the island when the child's answer is
right and falls into the water when it is not. In Hungarian, for children who
learn to add and subtract.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kavrin")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)

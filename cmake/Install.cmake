# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Phrasello and packaging it as a .deb: the program in bin/, its pictures, sounds and
# banks under share/phrasello/, a desktop entry, icons and AppStream metainfo.
include(GNUInstallDirs)
# Installing (and so CPack) takes what is built: ./setup.sh package builds the program alone,
# not the test programs that `all` holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/phrasello)

set(PHRASELLO_ID org.phrasello.phrasello)

install(TARGETS phrasello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/phrasello/assets)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dataPhrasello/ DESTINATION ${CMAKE_INSTALL_DATADIR}/phrasello/dataPhrasello)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PHRASELLO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PHRASELLO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/phrasello-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PHRASELLO_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/${PHRASELLO_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog and the manual page, compressed as Debian wants them.
set(PHRASELLO_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
set(PHRASELLO_MANPAGE ${CMAKE_BINARY_DIR}/phrasello.1.gz)
set(PHRASELLO_MANPAGE_FR ${CMAKE_BINARY_DIR}/fr/phrasello.1.gz)
add_custom_command(OUTPUT ${PHRASELLO_CHANGELOG}
  COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian > ${PHRASELLO_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian)
add_custom_command(OUTPUT ${PHRASELLO_MANPAGE}
  COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/phrasello.1 > ${PHRASELLO_MANPAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/phrasello.1)
add_custom_command(OUTPUT ${PHRASELLO_MANPAGE_FR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fr
  COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/fr/phrasello.1 > ${PHRASELLO_MANPAGE_FR}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/fr/phrasello.1)
add_custom_target(phrasello_docs ALL DEPENDS ${PHRASELLO_CHANGELOG} ${PHRASELLO_MANPAGE} ${PHRASELLO_MANPAGE_FR})
install(FILES ${PHRASELLO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PHRASELLO_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PHRASELLO_MANPAGE_FR} DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME phrasello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Whoever publishes the package puts their own address here (-DPHRASELLO_MAINTAINER=...).
set(PHRASELLO_MAINTAINER "The Phrasello authors <phrasello@example.org>" CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_CONTACT "${PHRASELLO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French-grammar trainer for pupils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Phrasello trains pupils of 9 to 15 to analyse French sentences, full screen
on a tablet or a desktop: verb hunt, function and clause quizzes, gestures
lab, word-class hunt, and a duel of two pupils on one screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL opens its SQLite driver as a plug-in, which dpkg-shlibdeps cannot see: the carnet needs it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-opendyslexic, fonts-dosis, qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, qt6-wayland, libespeak-ng1, espeak-ng-data, hunspell-fr, libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

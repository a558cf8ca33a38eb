# The Debian package: `cpack -G DEB` in the build tree makes
# orvano_<version>_amd64.deb with both programs, the desktop entry, icon, file
# type, help page, AppStream metainfo, man pages and the licence. Its library
# dependencies are read from the binaries by dpkg-shlibdeps.
include(GNUInstallDirs)

set(ORVANO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# Man pages are installed compressed, as Debian expects.
set(ORVANO_MAN_PAGES orvano.1 orvano-cli.1)
set(ORVANO_COMPRESSED_MAN_PAGES)
foreach(page IN LISTS ORVANO_MAN_PAGES)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc '${ORVANO_PACKAGING_DIR}/${page}' > '${compressed}'"
    DEPENDS ${ORVANO_PACKAGING_DIR}/${page}
    VERBATIM)
  list(APPEND ORVANO_COMPRESSED_MAN_PAGES ${compressed})
endforeach()
add_custom_target(orvano_man_pages ALL DEPENDS ${ORVANO_COMPRESSED_MAN_PAGES})
install(FILES ${ORVANO_COMPRESSED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${ORVANO_PACKAGING_DIR}/org.orvano.Orvano.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${ORVANO_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvano)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvano)
set(CPACK_PACKAGE_VENDOR "The Orvano developers")
set(CPACK_PACKAGE_CONTACT "The Orvano developers <orvano@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sidereal (Vedic) astrology charts")
set(CPACK_PACKAGE_DESCRIPTION
  "Orvano calculates sidereal birth charts: the longitudes of the Sun, Moon,\n planets and lunar nodes, the ascendant and houses, the panchanga, the\n Vimsottari dasa, the divisional charts and the Ashtakavarga, drawn in the\n South, North and East styles. It comes as a desktop program, orvano, and a\n command-line tool, orvano-cli.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: the X11 platform plugin, the zone database,
# the fonts of the window's Indian scripts (Noto Sans Devanagari, Tamil, ...).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tzdata, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)

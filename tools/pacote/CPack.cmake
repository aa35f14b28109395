# The Debian package of the installed tree. Depends: the shared libraries the binaries link (dpkg-shlibdeps) and
# what the program runs or loads without linking it; Recommends: the office suite, printing, the archiver, whose
# absence the program reports where they are needed, and the Firebird tools (gbak), which only the machine that
# makes the nightly copy runs. scripts/setup --runtime installs the same list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mor3ug70)
set(CPACK_PACKAGE_VERSION "${MOR3_VERSAO}")
set(CPACK_PACKAGE_VENDOR "Mor3Ug70")
set(CPACK_PACKAGE_CONTACT "Mor3Ug70 <maintainers@users.noreply.c-seed-f8aa211e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gestão comercial para pequenas e médias empresas (Mor3Ug70)")
# Debian's lines of the long description are at most 80 characters
set(CPACK_PACKAGE_DESCRIPTION "Cadastros, orçamentos, pedidos, notas fiscais com seus impostos, estoque,
contas a receber e a pagar, relatórios e exportações, sobre um banco Firebird
local ou compartilhado por várias estações.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, libqt6svg6, qt6-qpa-plugins, \
qt6-translations-l10n, libqt6webenginecore6-bin, fonts-dejavu-core, fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-utils, libreoffice-calc-nogui, libreoffice-writer-nogui, \
python3-uno, cups-client, arj")
# CPack calls ldconfig from postinst and postrm for any library under /usr/lib; the module is a private one in
# /usr/lib/mor3ug70, which the dynamic linker never searches: the package goes without those scripts.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sem-ldconfig.cmake)
include(CPack)

# Installs the whole build with DESTDIR into a temporary prefix and starts the
# installed programs from there.
add_test(NAME packaging.install_runs
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/packaging-install
    -DBINDIR=${CMAKE_INSTALL_BINDIR}
    -DDATADIR=${CMAKE_INSTALL_DATADIR}
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DPLUGINDIR=${HORADIAL_INSTALL_PLUGINDIR}
    -DPLUGINFOLDER=${HORADIAL_PLUGIN_FOLDER}
    -DMODULEDIR=${NOX_INSTALL_MODULEDIR}
    -DVERSION=${PROJECT_VERSION}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install_runs.cmake)
set_tests_properties(packaging.install_runs PROPERTIES TIMEOUT 120)

# The data folder an installed program finds from its own folder.
nox_test(packaging_tests packaging SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/programfolder_test.cpp
  LIBS noxgui GTest::gtest_main)

# The Debian copyright file covers every source data file with its own
# licence and holders.
add_test(NAME packaging.copyright
  COMMAND ${CMAKE_COMMAND} -DCOPYRIGHT=${CMAKE_SOURCE_DIR}/packaging/debian/copyright
    -DDATA_SOURCES=${NOX_DATA_SOURCES} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright.cmake)

# Each manual page lists every option of its program's --help.
add_test(NAME packaging.manpages
  COMMAND ${CMAKE_COMMAND}
    "-DPROGRAMS=$<TARGET_FILE:nox>;$<TARGET_FILE:noxsky>;$<TARGET_FILE:horadial-demo>"
    -DPAGES=${CMAKE_BINARY_DIR}/packaging/man
    -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/manpages.cmake)

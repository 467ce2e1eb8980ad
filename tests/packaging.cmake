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
    -DVERSION=${PROJECT_VERSION}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install_runs.cmake)
set_tests_properties(packaging.install_runs PROPERTIES TIMEOUT 120)

# The data folder an installed program finds from its own folder.
nox_test(packaging_tests packaging SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/programfolder_test.cpp
  LIBS noxgui GTest::gtest_main)

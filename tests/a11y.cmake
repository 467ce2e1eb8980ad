# Drawn texts for assistive technology: the surface's accessible children
# through Qt's interface (offscreen), and the Moon calendar and the Sun-Moon
# clock read through AT-SPI by a screen reader's library (a private D-Bus
# session, the accessibility bus and nox under Xvfb).
file(GLOB A11Y_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/a11y/*.cpp)
nox_test(a11y_tests a11y QT SOURCES ${A11Y_TEST_SOURCES}
  LIBS noxmoonwin noxskywin nox_window_fixture nox_window_main Qt6::Test GTest::gtest)
add_dependencies(a11y_tests pictures)
add_test(NAME a11y.atspi
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/a11y/atspi_test.sh $<TARGET_FILE:nox> $<TARGET_FILE:noxsky>)
set_tests_properties(a11y.atspi PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 480)

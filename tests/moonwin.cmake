# The Moon windows and the Sun-Moon clock, offscreen, on a small fixture
# program folder.
file(GLOB MOONWIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/moonwin/*.cpp)
nox_test(moonwin_tests moonwin QT SOURCES ${MOONWIN_TEST_SOURCES}
  LIBS noxmoonwin nox_window_fixture nox_window_main Qt6::Test GTest::gtest)
# The clock's tests copy the dial picture from the build's program folder.
add_dependencies(moonwin_tests pictures)

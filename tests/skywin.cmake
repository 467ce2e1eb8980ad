# The Galilean moons window, the planets chart, the world map and the star
# data window, offscreen, on a small fixture program folder.
file(GLOB SKYWIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/skywin/*.cpp)
nox_test(skywin_tests skywin QT SOURCES ${SKYWIN_TEST_SOURCES}
  LIBS noxskywin nox_window_fixture nox_window_main Qt6::Test GTest::gtest)

# The user's equipment: the Equipment window, the main window's field drawn
# for it, the Sun warning and the time steps, offscreen.
file(GLOB EQUIPMENT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/equipment/*.cpp)
nox_test(equipment_tests equipment QT SOURCES ${EQUIPMENT_TEST_SOURCES}
  LIBS noxmain noxskywin nox_window_fixture nox_window_main Qt6::Test GTest::gtest)

# Shared window pieces: drawing surface, settings file, single-instance check,
# session, texts and pictures.
file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp)
nox_test(gui_tests gui QT SOURCES ${GUI_TEST_SOURCES} LIBS noxgui nox_window_fixture Qt6::Test GTest::gtest)

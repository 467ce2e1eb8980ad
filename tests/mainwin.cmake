# The main window and the program's command line, offscreen, on a small
# fixture program folder; with every tool window for night mode.
file(GLOB MAINWIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/mainwin/*.cpp)
nox_test(mainwin_tests mainwin QT SOURCES ${MAINWIN_TEST_SOURCES}
  LIBS noxmain noxmoonwin noxskywin noxaccessory Qt6::WebEngineWidgets nox_window_fixture Qt6::Test GTest::gtest)
add_test(NAME mainwin.screenshot_run
  COMMAND ${CMAKE_COMMAND} -DNOX=$<TARGET_FILE:nox> -DOUT=${CMAKE_CURRENT_BINARY_DIR}/screenshot_run
          -P ${CMAKE_CURRENT_SOURCE_DIR}/mainwin/screenshot_run.cmake)
# The built program started as a user starts it, twice on one settings file.
target_compile_definitions(mainwin_tests PRIVATE NOX_BINARY="$<TARGET_FILE:nox>")
add_dependencies(mainwin_tests nox)
# The tool windows' placement again on a 1280x800 X screen with a window manager.
add_test(NAME mainwin.placement_x11
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/mainwin/placement_x11.sh $<TARGET_FILE:mainwin_tests>)
set_tests_properties(mainwin.placement_x11 PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

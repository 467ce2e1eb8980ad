# Drawing surface, settings file and single-instance check.
if(TARGET noxgui)
  file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.cpp)
  add_executable(gui_tests ${GUI_TEST_SOURCES})
  target_link_libraries(gui_tests PRIVATE noxgui GTest::gtest)
  gtest_discover_tests(gui_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "gui."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

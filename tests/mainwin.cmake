# The main window, offscreen, on a small fixture program folder.
if(TARGET noxmain)
  file(GLOB MAINWIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/mainwin/*.cpp)
  add_executable(mainwin_tests ${MAINWIN_TEST_SOURCES})
  target_link_libraries(mainwin_tests PRIVATE noxmain Qt6::Test GTest::gtest)
  target_compile_definitions(mainwin_tests PRIVATE
    NOX_MAINWIN_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/mainwin/fixture")
  if(TARGET horadial_loader)
    target_compile_definitions(mainwin_tests PRIVATE NOX_HAVE_HORADIAL)
  endif()
  gtest_discover_tests(mainwin_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "mainwin."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

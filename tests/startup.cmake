# What the program maps once its main window is shown: no web engine until the
# sky page opens (from its plugin module). Links the windows as nox does.
nox_test(startup_tests startup QT SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup/startup_test.cpp
  LIBS noxmain noxmoonwin noxskywin noxaccessory nox_window_fixture Qt6::Test GTest::gtest)

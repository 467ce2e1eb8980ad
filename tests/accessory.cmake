# The webcam monitor, the monthly sky page and the About box, offscreen. The
# test program starts the web engine without its sandbox (tests may run as root).
file(GLOB ACCESSORY_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/accessory/*.cpp)
nox_test(accessory_tests accessory QT SOURCES ${ACCESSORY_TEST_SOURCES}
  LIBS noxaccessory Qt6::WebEngineWidgets PkgConfig::GST nox_window_fixture Qt6::Test GTest::gtest)
# The capture component's class lives in the capture module, so the program
# has no type information of it for the sanitizer's downcast check.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/accessory/video_test.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)

# Picture tests: the generated pictures in the program folder, checked by size and by content.
file(GLOB PICTURE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/*.cpp)
if(PICTURE_TEST_SOURCES AND TARGET pictures)
  add_executable(pictures_tests ${PICTURE_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/tools/pictures/labels.cpp)
  target_include_directories(pictures_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/pictures)
  target_link_libraries(pictures_tests PRIVATE Qt6::Gui GTest::gtest)
  target_compile_definitions(pictures_tests PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")
  add_dependencies(pictures_tests pictures)
  gtest_discover_tests(pictures_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "pictures."
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

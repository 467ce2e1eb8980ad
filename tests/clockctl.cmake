# Clock control library: widget tests (linked against Horadial), host tests
# (the control only by ProgID through the loader), checks of the built
# libraries, and a consumer project built against an installed Horadial.
if(TARGET Horadial)
  add_executable(clockctl_tests
    clockctl/test_main.cpp
    clockctl/clocktime_test.cpp
    clockctl/multiclock_test.cpp
    clockctl/usersetting_test.cpp)
  target_link_libraries(clockctl_tests PRIVATE Horadial Qt6::Test GTest::gtest)
  # The public headers compile without Qt's keywords.
  target_compile_definitions(clockctl_tests PRIVATE QT_NO_KEYWORDS)
  gtest_discover_tests(clockctl_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "clockctl."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  add_executable(clockctl_host_tests clockctl/test_main.cpp clockctl/host_test.cpp)
  target_link_libraries(clockctl_host_tests PRIVATE horadial_loader Qt6::Widgets Qt6::Test GTest::gtest)
  if(TARGET horadial_designer)
    find_package(Qt6 REQUIRED COMPONENTS UiPlugin Designer)
    target_link_libraries(clockctl_host_tests PRIVATE Qt6::UiPlugin Qt6::Designer)
    target_compile_definitions(clockctl_host_tests PRIVATE
      HORADIAL_DESIGNER_PLUGIN="$<TARGET_FILE:horadial_designer>")
    add_dependencies(clockctl_host_tests horadial_designer)
  endif()
  gtest_discover_tests(clockctl_host_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "clockctl."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  add_test(NAME clockctl.links_only_qt
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:Horadial> -P ${CMAKE_CURRENT_SOURCE_DIR}/clockctl/linkcheck.cmake)

  add_test(NAME clockctl.exports
    COMMAND ${CMAKE_COMMAND}
      "-DLIBRARIES=$<TARGET_FILE:Horadial>;$<TARGET_FILE:HoradialLoader>"
      "-DPLUGINS=$<TARGET_FILE:horadial_factory>;$<TARGET_FILE:horadial_designer>"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/clockctl/exportcheck.cmake)

  # Installs Horadial into a prefix of its own, then builds and runs the
  # example consumer against it.
  add_test(NAME clockctl.install_consumer
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${CMAKE_BINARY_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/horadial-consumer
      -DCONSUMER=${CMAKE_SOURCE_DIR}/clockctl/examples/consumer
      "-DGENERATOR=${CMAKE_GENERATOR}"
      -DCONFIG=$<CONFIG>
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DBINDIR=${CMAKE_INSTALL_BINDIR}
      -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
      -DPLUGINDIR=${HORADIAL_INSTALL_PLUGINDIR}
      -DPLUGINFOLDER=${HORADIAL_PLUGIN_FOLDER}
      -DVERSION=${HORADIAL_VERSION}
      -DSOVERSION=${HORADIAL_SOVERSION}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/clockctl/consumer.cmake)
  set_tests_properties(clockctl.install_consumer PROPERTIES TIMEOUT 600)
endif()

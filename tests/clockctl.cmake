# Clock control library: widget tests (linked against Horadial), host tests
# (the control only by ProgID through the loader) and a link check.
if(TARGET Horadial)
  add_executable(clockctl_tests
    clockctl/test_main.cpp
    clockctl/clocktime_test.cpp
    clockctl/multiclock_test.cpp
    clockctl/usersetting_test.cpp)
  target_link_libraries(clockctl_tests PRIVATE Horadial Qt6::Test GTest::gtest)
  gtest_discover_tests(clockctl_tests DISCOVERY_TIMEOUT 60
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
  gtest_discover_tests(clockctl_host_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  add_test(NAME clockctl_links_only_qt
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:Horadial> -P ${CMAKE_CURRENT_SOURCE_DIR}/clockctl/linkcheck.cmake)
endif()

# The soak's text rule, and a short soak run of every window (under a minute)
# on the build's program folder.
nox_test(soak_tests soak SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/soak/textcheck_test.cpp
  LIBS nox_soak_rule GTest::gtest_main)
# The limit leaves room for the sanitizers' build, several times slower.
add_test(NAME soak.short COMMAND nox_soak --short)
set_tests_properties(soak.short PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

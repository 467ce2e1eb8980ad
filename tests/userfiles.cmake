# The user's files: noxsky tonight --output on every kind of target and a
# catalogue that gives no star.
if(TARGET noxsky)
  add_test(NAME userfiles.noxsky_output_targets
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/userfiles/output_targets.sh $<TARGET_FILE:noxsky>)
  set_tests_properties(userfiles.noxsky_output_targets PROPERTIES TIMEOUT 120)
endif()

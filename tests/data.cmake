# The derived data files: their contents as shipped in the program folder, and
# that the tools regenerate the committed files byte for byte from the sources.
file(GLOB DATA_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/derived/*.cpp)
add_executable(data_tests ${DATA_TEST_SOURCES})
target_link_libraries(data_tests PRIVATE astro GTest::gtest_main)
target_compile_definitions(data_tests PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}"
  NOX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
gtest_discover_tests(data_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX "derived.")

if(TARGET citygen AND TARGET stargen)
  set(regen_dir ${CMAKE_CURRENT_BINARY_DIR}/regenerated)
  file(MAKE_DIRECTORY ${regen_dir})
  add_test(NAME derived.citylist_regenerates
    COMMAND sh -c "\"$1\" \"$2\" \"$3\" \"$4\" \"$5\" && cmp \"$3\" \"$6\" && cmp \"$4\" \"$7\" && cmp \"$5\" \"$8\"" sh
      $<TARGET_FILE:citygen> ${NOX_DATA_SOURCES} ${regen_dir}/citylist.txt ${regen_dir}/zonecities.txt
      ${regen_dir}/cityzones.txt ${CMAKE_SOURCE_DIR}/assets/data/citylist.txt
      ${CMAKE_SOURCE_DIR}/assets/data/zonecities.txt ${CMAKE_SOURCE_DIR}/assets/data/cityzones.txt)
  add_test(NAME derived.noxdata_regenerates
    COMMAND sh -c "\"$1\" \"$2\" \"$3\" && cmp \"$3\" \"$4\"" sh
      $<TARGET_FILE:stargen> ${NOX_DATA_SOURCES} ${regen_dir}/noxdata.dat
      ${CMAKE_SOURCE_DIR}/assets/data/noxdata.dat)
endif()

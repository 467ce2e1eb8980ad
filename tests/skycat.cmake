# The deep star catalogue, the NGC/IC list, places of date, the name lookup and
# the star-hop route; the derived files regenerate byte for byte.
file(GLOB SKYCAT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/skycat/*.cpp)
nox_test(skycat_tests skycat SOURCES ${SKYCAT_TEST_SOURCES} LIBS astro GTest::gtest_main)

if(TARGET skycatgen)
  set(skycat_regen ${CMAKE_CURRENT_BINARY_DIR}/regenerated-skycat)
  file(MAKE_DIRECTORY ${skycat_regen})
  add_test(NAME derived.skycat_regenerates
    COMMAND sh -c "\"$1\" \"$2\" \"$3\" \"$4\" && cmp \"$3\" \"$5\" && cmp \"$4\" \"$6\"" sh
      $<TARGET_FILE:skycatgen> ${NOX_DATA_SOURCES} ${skycat_regen}/stars.dat ${skycat_regen}/deepsky.txt
      ${CMAKE_SOURCE_DIR}/assets/data/stars.dat ${CMAKE_SOURCE_DIR}/assets/data/deepsky.txt)
endif()

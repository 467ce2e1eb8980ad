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

# noxsky stars and noxsky hop as a user runs them. References: M13's place of
# date for Munich 2024-09-14 21:30 CEST (19:30 UT) by an independent IAU 1976
# precession, IAU 1980 nutation and aberration of its J2000 place (RA 16h41m41.6s,
# Dec +36d27'41"): RA 16.709550 h, Dec +36.41785 (see skycat/test_apparent.cpp).
if(COMMAND noxsky_test)
  set(munich "--city \"Munich, Germany\" --date 2024-09-14 --time 21:30:00")
  noxsky_test(stars_m13_field "stars --ra 16.695 --dec 36.461 --radius 1 --limit 10.5 ${munich} --json" CHECKS
    Count=36~0 Stars.0.Magnitude=6.85~0.001 Stars.0.HIP=81848~0 RadiusDeg=1~0
    "\"match:DistanceDeg.: 0[.]98\"")
  noxsky_test(stars_bright_only "stars --ra 18.6 --dec 38.8 --radius 1 --limit 1 ${munich} --json" CHECKS
    Count=1~0 Stars.0.Name==Vega Stars.0.Magnitude=0~0.001)
  # A local time the clocks skip (Munich's change to summer time) is taken as the hour after, with a note.
  noxsky_test(stars_skipped_time
    "stars --ra 5.9413 --dec 7.41 --radius 0.2 --limit 2 --city \"Munich, Germany\" --date 2024-03-31 --time 02:30:00 --json"
    CHECKS JD=2460400.5625~1e-6 Count=1~0 STDERR "taken as 03:30 CEST")
  noxsky_test(stars_table "stars --ra 18.6 --dec 38.8 --radius 1 --limit 1 ${munich}" CHECKS
    "\"match:1 stars to magnitude 1[.]0\"" "\"match:mag +0[.]00 +Vega\"")
  noxsky_test(hop_m13 "hop --target M13 ${munich} --json" CHECKS
    Target.Name==M13 Target.RA=16.70955~0.0001 Target.Dec=36.41785~0.001 FinderFieldDeg=8~0 EyepieceFieldDeg=1.5~0.001
    Steps.0.Magnitude=3.45~0.001 Steps.0.DistanceDeg=0~0 Steps.1.Name==M13 Steps.1.DistanceDeg=2.5~0.05
    "\"Steps.1.Direction==lower left\"")
  # South of the equator: ε Cen, then K Cen, then the cluster.
  noxsky_test(hop_omega_centauri "hop --target \"Omega Centauri\" --city \"Sydney, Australia\" --date 2024-07-15 --time 20:00:00 --json"
    CHECKS Target.Dec=-47.608~0.001 Steps.0.Magnitude=2.25~0.001 Steps.2.DistanceDeg=3.7~0.05 Steps.2.Direction==right)
  noxsky_test(hop_table "hop --target M51 --city \"Munich, Germany\" --date 2024-04-14 --time 22:00:00 --finder-limit 7"
    CHECKS "\"match:1[.] Start at Alkaid [(]mag 1[.]9[)]\""
    "\"match:2[.] From Alkaid move 3[.]6.+ toward the upper right, to M51\"")
  noxsky_test(help_lists_stars_and_hop "--help" CHECKS
    "\"match:stars +the stars of a field\"" "\"match:hop +the star-hop route\"")
  foreach(bad IN ITEMS
      "stars --dec 36 --radius 1 --lat 48 --lon 11 --zone 1 --dst 1"
      "stars --ra 25 --dec 36 --radius 1 --lat 48 --lon 11 --zone 1 --dst 1"
      "stars --ra 16 --dec 36 --radius 0 --lat 48 --lon 11 --zone 1 --dst 1"
      "stars --ra 16 --dec 36 --radius 21 --lat 48 --lon 11 --zone 1 --dst 1"
      "stars --ra 16 --dec 36 --radius 1 --limit 11 --lat 48 --lon 11 --zone 1 --dst 1"
      "stars --ra 16 --dec 36 --radius 1 --lat 48 --lon 11 --zone 1"
      "stars --ra 16 --dec 36 --radius 1 --lat 48 --lon 11 --zone 1 --dst 1 --time 21:00:00"
      "hop --lat 48 --lon 11 --zone 1 --dst 1"
      "hop --target Vulcan --lat 48 --lon 11 --zone 1 --dst 1"
      "hop --target Sun --lat 48 --lon 11 --zone 1 --dst 1"
      "hop --target M13 --city Nowhereville --date 2024-09-14"
      "hop --target M13 --finder-field 0 --lat 48 --lon 11 --zone 1 --dst 1"
      "hop --target M13 --lat 48 --lon 11 --zone 1 --dst 1 --bogus")
    string(MAKE_C_IDENTIFIER "${bad}" id)
    noxsky_test(bad${id} "${bad}" EXIT 2)
  endforeach()
endif()

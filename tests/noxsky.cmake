# noxsky, run as a user runs it: reference values in JSON and exit 2 on bad arguments.
if(TARGET noxsky)
  function(noxsky_test name args)
    cmake_parse_arguments(T "" "EXIT;STDERR" "CHECKS" ${ARGN})
    if(NOT T_EXIT)
      set(T_EXIT 0)
    endif()
    list(JOIN T_CHECKS " " checks)
    add_test(NAME noxsky.${name}
             COMMAND ${CMAKE_COMMAND} -DNOXSKY=$<TARGET_FILE:noxsky> "-DARGS=${args}" -DEXIT=${T_EXIT}
                     "-DCHECKS=${checks}" "-DSTDERR=${T_STDERR}" -P ${CMAKE_CURRENT_LIST_DIR}/noxsky/run.cmake)
  endfunction()

  set(J2000 "--jd 2451545.0 --lat 0 --lon 0 --zone 0 --dst 0 --json")
  noxsky_test(j2000 "${J2000}" CHECKS
    JD=2451545.0~1e-9 T=2.02803559e-8~1e-15 Obliquity=0.4090928~5e-8 LST=4.89496~5e-6
    bodies.Sun.SunLon=4.893359~1e-6 bodies.Sun.SunDist=0.983314~5e-7 bodies.Sun.Diameter=1951.83~0.005
    bodies.Sun.Dist=0.983314~5e-7 bodies.Sun.RA? bodies.Sun.Dec? bodies.Sun.Azm? bodies.Sun.Alt?
    bodies.Moon.Dist=402444.6~0.05 bodies.Moon.MoonAge=24.851~5e-4 bodies.Moon.Magnitude=-8.62~0.005
    bodies.Moon.Diameter=1781.67~0.005 bodies.Moon.MoonPar=0.0158492~1e-7 bodies.Moon.MoonLon=3.897715~1e-6
    bodies.Moon.MoonLat=0.0902446~1e-7 bodies.Moon.PhaseAngle=0.995644~1e-6 bodies.Moon.LightTime?
    bodies.Moon.RA? bodies.Moon.Dec? bodies.Moon.Azm? bodies.Moon.Alt?)

  # The same instant given as a local date and time in a zone east of Greenwich.
  noxsky_test(local_date "--date 2000-01-01 --time 21:00:00 --zone 9 --dst 0 --lat 35.7 --lon 139.7 --json" CHECKS
    JD=2451545.0~1e-9 bodies.Moon.Dist=402444.6~0.05
    events.SunRiseText==06:50 events.SunSetText==16:38 events.SunRise=6.838~0.001 events.SunTransit?
    events.MoonRise? events.MoonSet? events.MoonTransit? events.MoonRiseText? events.MoonSetText?)

  # Polar day and a Moon event on the next date.
  noxsky_test(polar "--date 2024-06-21 --lat 70 --lon 20 --zone 1 --dst 1 --json" CHECKS
    events.SunRiseText==--/-- events.SunSetText==--/-- events.SunRise=0~0 events.SunTransit=0~0)
  noxsky_test(moon_next_day "--date 2024-01-03 --lat 51.4769 --lon 0 --zone 0 --dst 0 --json" CHECKS
    events.MoonRiseText==--:-- events.MoonRise=24.19~0.05)

  # The first and the last day of the calendar range.
  noxsky_test(first_day "--date 100-01-01 --lat 10 --lon 0 --zone 0 --dst 0 --json" CHECKS JD=1757584.5~1e-6)
  noxsky_test(last_day "--date 9999-12-31 --time 23:59:59 --lat 10 --lon 0 --zone 0 --dst 0 --json" CHECKS
    JD=5373484.4999884~1e-6)

  # The Sun's and the Moon's rows carry the times of the day's searches, as the
  # lines under the table do. The Moon's transit is its meridian crossing of
  # that date, 00:01 BST, before its 03:24 set (the midpoint of the rise and the
  # set times cos|Dec| gave 00:30).
  noxsky_test(table "--date 2024-06-21 --time 12:00:00 --lat 51.4769 --lon 0 --zone 0 --dst 1" CHECKS
    "\"match:Sun  [^\n]* 04:42   13:02 21:22 \"" "\"match:Moon  [^\n]* 21:43   00:01 03:24 \""
    "\"match:Sunrise: 04:42 [|] 13:02 [|] Sunset: 21:22\"" "\"match:Moonrise: 21:43 [|] 00:01 [|] Moonset: 03:24\"")
  # Munich, 2024-09-14 (CEST): the Moon crosses the meridian at 22:20
  # (timeanddate.com's table for Munich), within two minutes.
  noxsky_test(moon_transit "--city \"Munich, Germany\" --date 2024-09-14 --json" CHECKS
    events.MoonTransit=22.333~0.034)
  noxsky_test(help "--help" CHECKS "\"match:commands:[^a-z]+tonight +plan the night\"")
  # A city by its German name: Munich (GeoNames 2867714: 48.13743 N,
  # 11.57549 E), not Garching bei München (48.249 N), whose name holds it.
  noxsky_test(city_other_name "--city München --date 2024-09-14" CHECKS
    "\"match:latitude 48[.]1374, longitude 11[.]5755[^0-9]\"")

  foreach(bad IN ITEMS
      "--lat 0 --lon 0 --zone 0 --dst 0 --bogus"
      "--lat north --lon 0 --zone 0 --dst 0"
      "--lat 91 --lon 0 --zone 0 --dst 0"
      "--lat -90.5 --lon 0 --zone 0 --dst 0"
      "--lat 0 --lon 0 --zone 0 --dst 2"
      "--lat 0 --lon 0 --zone 0 --dst 0 --date 0099-12-31"
      "--lat 0 --lon 0 --zone 0 --dst 0 --date 10000-01-01"
      "--lat 0 --lon 0 --zone 0 --dst 0 --date 2023-02-29"
      "--lat 0 --lon 0 --zone 0 --dst 0 --date 2024-1-05"
      "--lat 0 --lon 0 --zone 14 --dst 0 --date 0100-01-01"
      "--lat 0 --lon 0 --zone 0 --dst 0 --time 12:00:00"
      "--lat 0 --lon 0 --zone 0 --dst 0 --jd 1e9"
      "--lat 0 --lon 0 --zone 0 --dst 0 --jd nan"
      "--lat 0 --lon 0 --zone 0"
      "--lat 0 --lon 0 --zone 0 --dst")
    string(MAKE_C_IDENTIFIER "${bad}" id)
    noxsky_test(bad${id} "${bad}" EXIT 2)
  endforeach()
endif()

# The location from the city database, and records of the star catalogue.
if(TARGET noxsky)
  set(cities ${CMAKE_CURRENT_LIST_DIR}/data/cities-small.txt)
  noxsky_test(city "--city Quito --citylist ${cities} --dst 0 --date 2000-01-01 --time 07:00:00 --json" CHECKS
    JD=2451545.0~1e-6 LST=3.525174~1e-5 bodies.Sun.Alt=0.1726142~1e-6)
  noxsky_test(city_shipped "--city \"Tokyo, Japan\" --dst 0 --date 2000-01-01 --time 21:00:00 --json" CHECKS
    JD=2451545.0~1e-6)
  # The place as the window's search finds it, and daylight saving from its
  # zone at the instant.
  noxsky_test(city_auto_summer "--city london --date 2024-07-15" CHECKS "match:UTC[+]1[)]" "match:Sunrise:.05:01")
  noxsky_test(city_auto_winter "--city London --dst auto --date 2024-01-15" CHECKS "match:UTC[+]0[)]")
  noxsky_test(city_auto_south_winter "--city \"Sydney, Australia\" --date 2024-07-15" CHECKS "match:UTC[+]10[)]")
  noxsky_test(city_auto_south_summer "--city \"Sydney, Australia\" --date 2024-01-15" CHECKS "match:UTC[+]11[)]")
  noxsky_test(city_auto_jd "--city \"new york city\" --jd 2460506.5 --json" CHECKS
    "match:New_York|JD" JD=2460506.5~1e-9)
  noxsky_test(city_names "--city \"sao paulo\" --dst 0 --date 2024-07-15 --body jupiter" CHECKS
    "match:UTC-3[)]" "match:Jupiter" "nomatch:Saturn")
  noxsky_test(city_tie "--city Obs. --dst 0" EXIT 2 STDERR "fits several places equally well")
  noxsky_test(dst_auto_needs_city "--lat 51 --lon 0 --zone 0 --dst auto" EXIT 2 STDERR "needs --city")
  # Nights across a change of the clocks: each time on the clock of its own
  # instant. References: timeanddate.com for London (27 October 2024 sunset
  # 16:42 GMT, 28 October 16:40 GMT; on the change night astronomical dawn
  # 04:53 GMT and sunrise 06:46 GMT) and NOAA's solar equations worked by hand
  # for the others (New York: 9 March sunset 17:57 EST, 10 March sunrise 07:15
  # EDT, sunset 18:58 EDT; Auckland: 6 April sunset 19:07 NZDT, 7 April sunrise
  # 06:40 NZST; Sydney: 5 October sunset 18:01 AEST, 6 October sunrise 06:25
  # AEDT). Hours count from 00:00 of the evening's date.
  noxsky_test(tonight_fall_back "tonight --city \"London, United Kingdom\" --date 2024-10-26 --days 3 --json"
    CHECKS Nights.0.Twilights.SunSet==17:44 Nights.0.Twilights.AstronomicalDawn==04:53
    Nights.0.Twilights.SunRise==06:46 Nights.0.Twilights.SunRiseHours=30.765~0.02
    Nights.1.Twilights.SunSet==16:42 Nights.2.Twilights.SunSet==16:40
    Nights.0.Twilights.SunSetZone==BST Nights.0.Twilights.AstronomicalDawnZone==GMT
    Nights.1.Twilights.SunSetZone==GMT)
  # The table gives the abbreviation where the offset changes within what it
  # shows, each night's header its evening's offset; CSV each time's offset.
  noxsky_test(tonight_fall_back_table "tonight --city \"London, United Kingdom\" --date 2024-10-26 --days 2"
    CHECKS "match:Sunset.17:44.BST" "match:Astronomical.dawn.Sun.04:53.GMT"
    "match:UTC[+]0[)]:.the.night.of.Sunday.2024-10-27")
  # A change of half an hour: Lord Howe Island goes from +10:30 to +11 at
  # 02:00 on 6 October 2024. NOAA's solar equations worked by hand: sunset on
  # 5 October 07:28 UT (17:58 +1030), sunrise 18:55 UT (05:55 +11).
  noxsky_test(tonight_half_hour_change
    "tonight --citylist ${CMAKE_CURRENT_LIST_DIR}/data/lordhowe/citylist.txt --city \"Lord Howe\" --date 2024-10-05 --json"
    CHECKS Twilights.SunSet==17:58 Twilights.SunSetZone==+1030 Twilights.SunRise==05:55 Twilights.SunRiseZone==+11
    Twilights.SunRiseHours=29.92~0.02)
  # A double star's note gives its separation (Albireo: 0.6' in the list).
  noxsky_test(tonight_double_star "tonight --city \"Munich, Germany\" --date 2024-09-14"
    CHECKS "match:Albireo[^\n]*double.star,.36..apart")
  noxsky_test(tonight_one_clock_table "tonight --city \"London, United Kingdom\" --date 2024-09-14"
    CHECKS "match:Sunset.[0-9:]+.[|]" "nomatch:BST")
  noxsky_test(tonight_fall_back_csv "tonight --city \"London, United Kingdom\" --date 2024-10-26 --csv"
    CHECKS "match:2024-10-26,Jupiter,Planet,2024-10-26T[0-9:]+[+]01:00,2024-10-27T[0-9:]+[+]00:00,2024-10-27T[0-9:]+[+]00:00")
  noxsky_test(tonight_spring_forward "tonight --city \"New York City\" --date 2024-03-09 --days 2 --json"
    CHECKS Nights.0.Twilights.SunSetHours=17.947~0.02 Nights.0.Twilights.SunRiseHours=31.248~0.02
    Nights.1.Twilights.SunSet==18:58)
  noxsky_test(tonight_south_fall_back "tonight --city \"Auckland, New Zealand\" --date 2024-04-06 --json"
    CHECKS Twilights.SunSetHours=19.123~0.02 Twilights.SunRiseHours=30.66~0.02)
  noxsky_test(tonight_south_spring_forward "tonight --city \"Sydney, Australia\" --date 2024-10-05 --json"
    CHECKS Twilights.SunSetHours=18.015~0.02 Twilights.SunRiseHours=30.424~0.02)
  # Local readings the clocks repeat or skip, by the rule the window follows:
  # London's two 01:30s on 27 October 2024 are taken as the first (BST, 00:30
  # UT = JD 2460610.5 + 0.5/24); 01:30 on 31 March 2024 does not exist and
  # moves forward by the gap to 02:30 BST (01:30 UT = JD 2460400.5625).
  noxsky_test(local_repeated "--city \"London, United Kingdom\" --date 2024-10-27 --time 01:30:00 --json"
    STDERR "2024-10-27 01:30 occurs twice; taken as the first, 01:30 BST" CHECKS JD=2460610.5208333~1e-6)
  noxsky_test(local_skipped "--city \"London, United Kingdom\" --date 2024-03-31 --time 01:30:00 --json"
    STDERR "2024-03-31 01:30 does not exist (the clocks skip 60 min); taken as 02:30 BST" CHECKS JD=2460400.5625~1e-6)
  noxsky_test(local_skipped_new_york "--city \"New York City\" --date 2024-03-10 --time 02:30:00 --json"
    STDERR "taken as 03:30 EDT" CHECKS JD=2460379.8125~1e-6)
  noxsky_test(star "--star 2343" CHECKS
    record=2343~0 values.0.type=5~0 values.0.value=1.767819~1e-6 values.8.type=0~0
    values.5.value==A1 values.10.value=32349~0 values.12.value==Sirius)
  foreach(bad IN ITEMS
      "--city Nowhere --dst 0"
      "--city Quito --citylist ${CMAKE_CURRENT_LIST_DIR}/data/cities-bad.txt --dst 0"
      "--city Quito --citylist ${CMAKE_CURRENT_LIST_DIR}/data/no-such-file.txt --dst 0"
      "--city Quito --citylist ${cities} --lat 1 --dst 0"
      "--star 0"
      "--star 2344"
      "--star 1.5"
      "--star 1 --catalogue ${CMAKE_CURRENT_LIST_DIR}/data/no-such-file.dat")
    string(REPLACE "${CMAKE_CURRENT_LIST_DIR}/" "" short "${bad}")
    string(MAKE_C_IDENTIFIER "${short}" id)
    noxsky_test(bad${id} "${bad}" EXIT 2)
  endforeach()
endif()

# The planets at J2000 to their printed digits (degrees given here in radians),
# Jupiter's disc, the Galilean moons, and the New and Full Moon lists.
if(TARGET noxsky)
  noxsky_test(planets_j2000 "--jd 2451545.0 --lat 0 --lon 0 --zone 0 --dst 0 --json" CHECKS
    bodies.Mercury.HelioLon=4.429361153~9e-7 bodies.Mercury.HelioLat=-0.052759558~9e-7 bodies.Mercury.HelioDist=0.466475~5e-7
    bodies.Mercury.Dist=1.41554~5e-6 bodies.Mercury.Magnitude=-0.71~0.005 bodies.Mercury.Approximate==OFF
    bodies.Venus.HelioLon=3.186995649~9e-7 bodies.Venus.HelioLat=0.056986745~9e-7 bodies.Venus.HelioDist=0.720218~5e-7
    bodies.Venus.Dist=1.13776~5e-6 bodies.Venus.Magnitude=-4.08~0.005 bodies.Venus.Approximate==OFF
    bodies.Mars.HelioLon=6.273484767~9e-7 bodies.Mars.HelioLat=-0.024766222~9e-7 bodies.Mars.HelioDist=1.39106~5e-7
    bodies.Mars.Dist=1.84939~5e-6 bodies.Mars.Magnitude=1.04~0.005 bodies.Mars.Approximate==OFF
    bodies.Jupiter.HelioLon=0.633509140~9e-7 bodies.Jupiter.HelioLat=-0.020495401~9e-7 bodies.Jupiter.HelioDist=4.96615~5e-6
    bodies.Jupiter.Dist=4.62169~5e-6 bodies.Jupiter.Magnitude=-2.54~0.005 bodies.Jupiter.Approximate==OFF
    bodies.Saturn.HelioLon=0.798067508~9e-7 bodies.Saturn.HelioLat=-0.040201914~9e-7 bodies.Saturn.HelioDist=9.183122~5e-7
    bodies.Saturn.Dist=8.65185~5e-6 bodies.Saturn.Magnitude=0.05~0.005 bodies.Saturn.Approximate==OFF
    bodies.Uranus.HelioLon=5.522527186~9e-7 bodies.Uranus.HelioLat=-0.011950269~9e-7 bodies.Uranus.HelioDist=19.924102~5e-7
    bodies.Uranus.Dist=20.72715~5e-6 bodies.Uranus.Magnitude=5.89~0.005 bodies.Uranus.Approximate==OFF
    bodies.Neptune.HelioLon=5.304628065~9e-7 bodies.Neptune.HelioLat=0.004223697~9e-7 bodies.Neptune.HelioDist=30.119688~5e-7
    bodies.Neptune.Dist=31.02349~5e-6 bodies.Neptune.Magnitude=7.98~0.005 bodies.Neptune.Approximate==OFF
    bodies.Jupiter.PolePA=5.8845521~9e-5 bodies.Jupiter.EarthDec=0.0506145~9e-5
    bodies.Jupiter.CentralMeridian=3.0209904~9e-5 bodies.Mercury.PolePA? bodies.Mars.CentralMeridian?
    bodies.Saturn.RA? bodies.Saturn.GeoLon? bodies.Saturn.LightTime? bodies.Saturn.PhaseAngle?
    galilean.SatU.0? galilean.SatR.3? galilean.SatX.3? galilean.SatY.0? galilean.SatDist.3?)

  noxsky_test(phases_2009 "--date 2009-07-15 --lat 0 --lon 0 --zone 0 --dst 0 --json" CHECKS
    "\"phases.New.0.Text==2009/06/22 - 19:35\"" "\"phases.New.5.Text==2009/11/16 - 19:14\""
    "\"phases.Full.0.Text==2009/06/07 - 18:12\"" "\"phases.Full.5.Text==2009/11/02 - 19:14\""
    phases.New.0.JD=2455005.316~0.001 phases.Full.0.JD=2454990.258~0.001)
  # Local text: an hour east of Greenwich and daylight saving move it by two hours.
  noxsky_test(phases_local "--date 2009-07-15 --lat 50 --lon 15 --zone 1 --dst 1 --json" CHECKS
    "\"phases.New.0.Text==2009/06/22 - 21:35\"" phases.New.0.JD=2455005.316~0.001)

  # Uranus in 1912 lies outside the years its series hold.
  noxsky_test(approximate "--date 1912-06-21 --lat 51.5 --lon 0 --zone 0 --dst 0 --json" CHECKS
    bodies.Uranus.Approximate==ON bodies.Jupiter.Approximate==OFF bodies.Sun.Approximate==OFF)
  noxsky_test(body_only "--date 2024-06-21 --lat 51.5 --lon 0 --zone 0 --dst 0 --body Jupiter --json" CHECKS
    bodies.Jupiter.RA? galilean.SatX.0?)
  noxsky_test(planner "--date 1912-06-21 --time 22:00:00 --lat 51.5 --lon 0 --zone 0 --dst 0")
  noxsky_test(planner_body "--date 2024-06-21 --lat 51.5 --lon 0 --zone 0 --dst 0 --body Saturn")
  noxsky_test(bad_body "--date 2024-06-21 --lat 51.5 --lon 0 --zone 0 --dst 0 --body Pluto" EXIT 2)
  # Body names in any case, as the main window's command line takes them.
  noxsky_test(body_case "--date 2024-06-21 --lat 51.5 --lon 0 --zone 0 --dst 0 --body jupiter" CHECKS
    "match:Jupiter" "nomatch:Saturn")
endif()

# Far from J2000 a series can fail: such a body is unavailable, with no number
# shown, and the instant is given one way only.
if(TARGET noxsky)
  noxsky_test(uranus_6288 "--date 6288-01-01 --lat 50 --lon 0 --zone 0 --dst 0 --json" CHECKS
    bodies.Uranus.Available==OFF bodies.Uranus.HelioDist==null bodies.Uranus.Magnitude==null
    bodies.Uranus.RA==null bodies.Neptune.Available==ON bodies.Neptune.Magnitude=7.9~0.1)
  noxsky_test(uranus_6288_table "--date 6288-01-01 --lat 50 --lon 0 --zone 0 --dst 0" CHECKS
    "\"match:Uranus[*] +n/a +n/a +n/a\"" "\"nomatch:na[.]n|nan|inf\"")
  set(site "--lat 0 --lon 0 --dst 0")
  foreach(bad IN ITEMS
      "${site} --zone 0 --jd 2451545 --date 2024-06-21"
      "${site} --zone 0 --jd 2451545 --date 2024-06-21 --time 12:00:00"
      "${site} --zone 0 --date 2024-01-01 --time 12:00:05.e1"
      "${site} --zone 0 --date 2024-01-01 --time 12:00:05."
      "${site} --zone 0 --date 00000002024-01-01"
      "${site} --zone 0.5e --date 2024-01-01"
      "${site} --zone .5 --date 2024-01-01")
    string(MAKE_C_IDENTIFIER "${bad}" id)
    noxsky_test(strict${id} "${bad}" EXIT 2)
  endforeach()
  noxsky_test(fraction_of_second "${site} --zone 0 --date 2024-01-01 --time 12:00:05.25 --json" CHECKS
    JD=2460311.0000607~1e-7)
  noxsky_test(before_year_100 "${site} --zone 5 --date 0100-01-01" EXIT 2
    STDERR "the universal time of the instant falls before the year 100")
  noxsky_test(citylist_folder "--city Quito --citylist / --dst 0" EXIT 2 STDERR "/ is a folder, not a city database")
  noxsky_test(catalogue_folder "--star 1 --catalogue /" EXIT 2 STDERR "cannot open /: is a folder")
endif()

# Arguments that once passed: --star with a place, a repeated option, a number
# too small to hold, a zone no country uses; values quoted in the message.
if(TARGET noxsky)
  set(site "--lon 0 --zone 0 --dst 0")
  noxsky_test(star_with_place "--star 1 --lat 10 --lon 0 --zone 0 --dst 0" EXIT 2 STDERR "--star takes only")
  noxsky_test(star_with_city "--star 1 --city Quito" EXIT 2 STDERR "--star takes only")
  noxsky_test(star_with_date "--star 1 --date 2024-01-01" EXIT 2 STDERR "--star takes only")
  noxsky_test(star_zero "--star 0" EXIT 2 STDERR "must lie between 1 and 2343, got \"0\"")
  noxsky_test(repeated "--lat 10 --lat 20 ${site}" EXIT 2 STDERR "--lat is given more than once")
  noxsky_test(repeated_flag "--lat 10 ${site} --json --json" EXIT 2 STDERR "--json is given more than once")
  noxsky_test(underflow "--lat 1e-400 ${site}" EXIT 2 STDERR "not a number: \"1e-400\"")
  noxsky_test(trailing_blank "--lat \"5 \" ${site}" EXIT 2 STDERR "not a number: \"5 \"")
  noxsky_test(zone_west "--lat 0 --lon 0 --zone -12.5 --dst 0" EXIT 2 STDERR "must lie between -12 and 14")
  noxsky_test(zone_east "--lat 0 --lon 0 --zone 14.5 --dst 0" EXIT 2 STDERR "must lie between -12 and 14")
  noxsky_test(zone_edges "--lat 0 --lon 0 --zone -12 --dst 0 --date 2024-01-01 --json" CHECKS JD?)
  noxsky_test(zone_edge_east "--lat 0 --lon 0 --zone 14 --dst 0 --date 2024-01-01 --json" CHECKS JD?)
endif()

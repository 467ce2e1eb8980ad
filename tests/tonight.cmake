# noxsky tonight: the planner's JSON, CSV and iCalendar output, and its errors.
if(TARGET noxsky AND COMMAND noxsky_test)
  set(ROME "tonight --city \"Rome, Italy\" --dst 1 --date 2024-06-21")
  noxsky_test(tonight_rome "${ROME} --json" CHECKS
    Twilights.AstronomicalDusk==23:01 Twilights.AstronomicalDawn==03:23
    Twilights.AstronomicalDuskHours=23.02~0.05 Twilights.AstronomicalDawnHours=27.38~0.05
    Twilights.SunSet? Twilights.CivilDusk? Twilights.NauticalDusk? Twilights.NauticalDawn? Twilights.CivilDawn?
    Twilights.SunRise? Moon.Rise? Moon.Set? Moon.Fraction=1~0.02 "\"Moon.Phase==Full Moon\"" Sky==dark
    Targets.0.Name? Targets.0.From? Targets.0.To? Targets.0.Best? Targets.0.Altitude? Targets.0.Direction?
    Targets.0.Magnitude? Targets.0.Note?
    "\"match:Name.: .Moon.\"" "\"match:Name.: .Saturn.\"" TooNearSun.0==Mercury TooNearSun.1==Venus)
  # Without --dst the city's zone decides, for the first evening.
  noxsky_test(tonight_dst_auto "tonight --city Rome --date 2024-01-21 --json" CHECKS Place.Zone=1~0)
  noxsky_test(tonight_dst_auto_summer "tonight --city Rome --date 2024-06-21 --json" CHECKS Place.Zone=2~0
    Twilights.AstronomicalDusk==23:01)
  noxsky_test(tonight_tromso "tonight --lat 69.65 --lon 18.96 --zone 1 --dst 1 --date 2024-06-21 --json" CHECKS
    "\"Sky==midnight sun\"" Twilights.AstronomicalDusk==--:-- Twilights.SunSet==--:-- Twilights.SunSetHours==null
    DarkHoursTotal=0~0 "\"match:Targets.: .]\"")
  noxsky_test(tonight_table "${ROME}" CHECKS
    "\"match:astronomical dusk 23:01\"" "\"match:Astronomical dawn Sat 03:23\"" "\"match:\nSaturn +Sat \"")
  noxsky_test(tonight_days "${ROME} --days 3 --json" CHECKS Nights.2.Date==2024-06-23 Date==2024-06-21)
  noxsky_test(tonight_csv "${ROME} --csv" CHECKS "\"match:^Date,Name,Kind,From,To,Best,\"" "\"match:,\\\"Rome, Italy\\\",\"")
  noxsky_test(tonight_ics "${ROME} --ics" CHECKS "\"match:^BEGIN:VCALENDAR\r\n\""
    "\"match:DTSTART:20240621T210100Z\r\nDTEND:20240622T012300Z\r\nSUMMARY:Astronomical darkness\""
    "\"match:END:VCALENDAR\r\n$\"")
  noxsky_test(tonight_plain_twilights "--city \"Rome, Italy\" --dst 1 --date 2024-06-21 --json" CHECKS
    twilights.AstronomicalDusk==23:01 twilights.AstronomicalDawn==03:23 twilights.AstronomicalDawnHours=27.38~0.05)
  # The evening first: the Moon and Saturn lead Munich's list, Saturn with the
  # Starglass's 10 mm (70x, the highest power up to 140x the kit gives).
  noxsky_test(tonight_evening_first "tonight --city \"Munich, Germany\" --date 2024-09-14 --json" CHECKS
    Targets.0.Name==Moon Targets.1.Name==Saturn "\"Targets.1.Eyepiece==10 mm\"" Targets.1.Now==OFF)
  noxsky_test(tonight_order_night "tonight --city \"Munich, Germany\" --date 2024-09-14 --order night --json" CHECKS
    Targets.0.Name==M34)
  # Every bright star and the showpieces of both skies.
  noxsky_test(tonight_sirius_new_york "tonight --city \"New York City, United States\" --date 2024-01-12" CHECKS
    "\"match:\n[* ]*Sirius \"")
  noxsky_test(tonight_southern_showpieces "tonight --city \"Sydney, Australia\" --date 2024-07-15" CHECKS
    "\"match:\n[* ]*NGC 5139 Omega Centauri \"" "\"match:\n[* ]*NGC 4755 Jewel Box \"" "\"nomatch:Double Cluster\"")
  noxsky_test(tonight_double_cluster_london "tonight --city \"London, United Kingdom\" --date 2024-10-20" CHECKS
    "\"match:\n[* ]*C14 Double Cluster \"" "\"nomatch:Omega Centauri\"")
  # Crater nights of the lunation after the New Moon of 2024-09-03 01:56 UT:
  # the Moon's age at Munich's midnight (astronomy-engine 2.1.19) is 4.30 days
  # on the 7th, 3.41 on the 6th, 11.14 on the 14th, 14.54 on the 17th; the
  # waning run holds the nights of the 20th (18.01) to the 26th (24.22).
  noxsky_test(tonight_craters_json "tonight --city \"Munich, Germany\" --date 2024-09-07 --json" CHECKS
    Craters.Tonight==ON Craters.Day=4~0 Craters.Waxing==ON Craters.First==2024-09-06 Craters.Last==2024-09-13
    "\"Craters.Text==Tonight is good for craters along the terminator (day 4)\"")
  noxsky_test(tonight_craters_table "tonight --city \"Munich, Germany\" --date 2024-09-17" CHECKS
    "\"match:age 14[.][0-9] days\nBest mornings for craters: 2024-09-21 to 2024-09-27\n\"")
  # Tromso's polar night: the Moon, up at noon, sets first and rises later.
  noxsky_test(tonight_polar_moon_order "tonight --lat 69.65 --lon 18.96 --zone 1 --dst 0 --date 2024-12-21" CHECKS
    "\"match:Moon: sets 12:[0-9][0-9], rises 2[0-9]:[0-9][0-9], \"")
  foreach(bad IN ITEMS
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --order score"
      "tonight --lat 0 --lon 0 --zone 0"
      "tonight --lat 0 --lon 0 --zone 0 --dst auto"
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --days 0"
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --days 1.5"
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --date 2024-02-30"
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --json --csv"
      "tonight --lat 0 --lon 0 --zone 0 --dst 0 --bogus"
      "tonight --city Nowhere --dst 0")
    string(MAKE_C_IDENTIFIER "${bad}" id)
    noxsky_test(bad${id} "${bad}" EXIT 2)
  endforeach()
  # A file that cannot be written: the reason, status 1, nothing left behind.
  noxsky_test(tonight_unwritable "${ROME} --ics --output ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder/night.ics"
    EXIT 1 STDERR "cannot write")
endif()

# The planner's deep-sky list is generated from the Messier data.
if(TARGET deepskygen)
  add_test(NAME derived.deepskylist_regenerates
    COMMAND sh -c "\"$1\" \"$2\" \"$3\" && cmp \"$3\" \"$4\"" sh
      $<TARGET_FILE:deepskygen> ${NOX_DATA_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/deepskylist.inc
      ${CMAKE_SOURCE_DIR}/astro/deepskylist.inc)
endif()

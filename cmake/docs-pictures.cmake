# Pictures of the program's windows for docs/, taken by the program itself:
#   cmake -DNOX=<nox> -DOUT=<docs folder> -DWORK=<scratch folder> -P docs-pictures.cmake
# The Moon windows show Rome on 21 June 2024 at 21:00 summer time, the others
# London on 7 December 2024 at 21:30 with Jupiter chosen. A window the build
# does not have is skipped with a note.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LANG} en_US.UTF-8)
file(MAKE_DIRECTORY ${OUT})
set(london --city "London, United Kingdom" --dst 0 --date 2024-12-07 --time 21:30 --body Jupiter)
set(rome --city "Rome, Italy" --dst 1 --date 2024-06-21 --time 21:00)
# window, picture, place and instant
set(shots
  "frmMain|main-window.png|london"
  "frmTonight|tonight.png|rome"
  "frmMoonData|moon-calendar.png|rome"
  "frmMoonDetails|moon-details.png|rome"
  "frmMoonMap|moon-map.png|rome"
  "frmSMClock|sun-moon-clock.png|rome"
  "frmGalilean|galilean-moons.png|london"
  "frmChart|planets-chart.png|london"
  "frmWorld|world-map.png|london"
  "frmStarData|star-data.png|london"
  "frmVideo|webcam-monitor.png|london"
  "frmBrowser|monthly-sky.png|london"
  "frmAbout|about-box.png|london")
foreach(shot ${shots})
  string(REPLACE "|" ";" fields "${shot}")
  list(GET fields 0 w)
  list(GET fields 1 name)
  list(GET fields 2 place)
  set(dir ${WORK}/${w})
  file(REMOVE_RECURSE ${dir})
  set(open)
  if(NOT w STREQUAL "frmMain")
    set(open --open ${w})
  endif()
  execute_process(
    COMMAND ${NOX} ${${place}} --star 2338 --camera test ${open} --screenshot ${dir}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/${w}.png)
    message(STATUS "no picture of ${w}: ${err}")
    continue()
  endif()
  file(COPY_FILE ${dir}/${w}.png ${OUT}/${name})
  message(STATUS "${OUT}/${name}")
endforeach()

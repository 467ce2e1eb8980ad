# Pictures of the program's windows for docs/, taken by the program itself:
#   cmake -DNOX=<nox> -DOUT=<docs folder> -DWORK=<scratch folder> -P docs-pictures.cmake
# Every window at London, 7 December 2024 21:30, Jupiter chosen. A window the
# build does not have is skipped with a note.
set(windows frmMain frmMoonData frmMoonDetails frmMoonMap frmSMClock frmGalilean frmChart frmWorld frmStarData
    frmVideo frmBrowser frmAbout)
set(ENV{QT_QPA_PLATFORM} offscreen)
file(MAKE_DIRECTORY ${OUT})
foreach(w ${windows})
  set(dir ${WORK}/${w})
  file(REMOVE_RECURSE ${dir})
  set(open)
  if(NOT w STREQUAL "frmMain")
    set(open --open ${w})
  endif()
  execute_process(
    COMMAND ${NOX} --city "London, United Kingdom" --dst 0 --date 2024-12-07 --time 21:30 --body Jupiter
            --camera test ${open} --screenshot ${dir}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/${w}.png)
    message(STATUS "no picture of ${w}: ${err}")
    continue()
  endif()
  if(w STREQUAL "frmMain")
    set(name main-window.png)
  else()
    string(TOLOWER "${w}" lower)
    string(REGEX REPLACE "^frm" "" lower "${lower}")
    set(name window-${lower}.png)
  endif()
  file(COPY_FILE ${dir}/${w}.png ${OUT}/${name})
  message(STATUS "${OUT}/${name}")
endforeach()

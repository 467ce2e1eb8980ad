# nox run as a user or a desktop action runs it: a picture of the main window
# for a place, an instant and a body, offscreen; then --help and a bad window.
#   cmake -DNOX=<nox> -DOUT=<folder> -P screenshot_run.cmake
file(REMOVE_RECURSE ${OUT})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${NOX} --city Tokyo --dst 0 --date 2024-06-21 --time 21:00 --body Jupiter --screenshot ${OUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/frmMain.png)
  message(FATAL_ERROR "picture run: exit ${rc}, ${err}")
endif()
file(SIZE ${OUT}/frmMain.png size)
if(size LESS 10000)
  message(FATAL_ERROR "picture run: frmMain.png has only ${size} bytes")
endif()
execute_process(COMMAND ${NOX} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0 OR NOT help MATCHES "--screenshot <DIR>" OR NOT help MATCHES "--open <WINDOW>")
  message(FATAL_ERROR "--help: exit ${rc}: ${help}")
endif()
execute_process(COMMAND ${NOX} --open frmNone RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "frmMoonData")
  message(FATAL_ERROR "--open frmNone: exit ${rc}: ${err}")
endif()

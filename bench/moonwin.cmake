# Moon windows: a calendar redraw (31 days of Sun and Moon and the drawing) and
# a Sun-Moon clock refresh (nine searches and the sector fills), offscreen, on
# the program folder of the build tree. Run by hand:
#   build-main/bin/moonwin_bench
if(TARGET noxmoonwin)
  add_executable(moonwin_bench moonwin_bench.cpp window_main.cpp)
  target_link_libraries(moonwin_bench PRIVATE noxmoonwin Qt6::Test benchmark::benchmark)
  target_compile_definitions(moonwin_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")
  # The windows draw on the pictures of the program folder (a Sun-Moon clock
  # without its dial fills the whole face at each sector).
  if(TARGET pictures)
    add_dependencies(moonwin_bench pictures)
  endif()
endif()

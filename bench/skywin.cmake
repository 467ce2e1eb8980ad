# Sky windows: one animation tick of the Galilean moons, one redraw of the
# planets chart and one of the world map, offscreen, on the program folder of
# the build tree. Run by hand:
#   build-sky/bin/skywin_bench
if(TARGET noxskywin)
  add_executable(skywin_bench skywin_bench.cpp window_main.cpp)
  target_link_libraries(skywin_bench PRIVATE noxskywin Qt6::Test benchmark::benchmark)
  target_compile_definitions(skywin_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")
  # The windows draw on the pictures of the program folder.
  if(TARGET pictures)
    add_dependencies(skywin_bench pictures)
  endif()
endif()

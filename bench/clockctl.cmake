# One tick of the clock control: the redraw alone and the redraw with painting.
if(TARGET Horadial)
  add_executable(clockctl_bench clockctl_bench.cpp)
  target_link_libraries(clockctl_bench PRIVATE Horadial benchmark::benchmark)
endif()

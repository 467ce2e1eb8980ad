# Core bench: Sun, Moon and rise/set of the astronomy core beside libnova on the
# same work, and the computations of one main-window update.
if(TARGET nox_libnova)
  add_executable(core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
  target_link_libraries(core_bench PRIVATE astro nox_libnova benchmark::benchmark)
endif()

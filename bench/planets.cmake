# Planets bench: the nine bodies and the Galilean moons of the astronomy core
# beside libnova on the same instants; nox_accuracy measures how far the core's
# series stray from libnova's full theories over 1900-2100.
if(TARGET nox_libnova)
  add_executable(planets_bench ${CMAKE_CURRENT_LIST_DIR}/planets_bench.cpp)
  target_link_libraries(planets_bench PRIVATE astro nox_libnova benchmark::benchmark)
  add_executable(nox_accuracy ${CMAKE_CURRENT_LIST_DIR}/accuracy.cpp)
  target_link_libraries(nox_accuracy PRIVATE astro nox_libnova)
endif()

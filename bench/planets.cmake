# Planets bench: the nine bodies and the Galilean moons of the astronomy core
# beside libnova on the same instants; nox_accuracy measures how far the core's
# series stray from libnova's full theories over 1900-2100.
find_path(LIBNOVA_INCLUDE_DIR libnova/libnova.h)
find_library(LIBNOVA_LIBRARY nova)
if(LIBNOVA_INCLUDE_DIR AND LIBNOVA_LIBRARY)
  if(NOT TARGET nox_libnova)
    add_library(nox_libnova INTERFACE)
    target_include_directories(nox_libnova INTERFACE ${LIBNOVA_INCLUDE_DIR})
    target_link_libraries(nox_libnova INTERFACE ${LIBNOVA_LIBRARY} m)
  endif()
  add_executable(planets_bench ${CMAKE_CURRENT_LIST_DIR}/planets_bench.cpp)
  target_link_libraries(planets_bench PRIVATE astro nox_libnova benchmark::benchmark)
  add_executable(nox_accuracy ${CMAKE_CURRENT_LIST_DIR}/accuracy.cpp)
  target_link_libraries(nox_accuracy PRIVATE astro nox_libnova)
else()
  message(STATUS "libnova not found: planets_bench and nox_accuracy are not built (apt-get install libnova-dev)")
endif()

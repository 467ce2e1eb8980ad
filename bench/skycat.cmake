# Deep star catalogue bench: the first use of stars.dat (map, check, one field)
# and star-hop routes; run by hand: build/bin/skycat_bench. Whether the main
# window's start opens a catalogue: bench/skycat_start.sh.
add_executable(skycat_bench ${CMAKE_CURRENT_LIST_DIR}/skycat_bench.cpp)
target_link_libraries(skycat_bench PRIVATE astro benchmark::benchmark)
target_compile_definitions(skycat_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")
set_target_properties(skycat_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NOX_PROGRAM_DIR})

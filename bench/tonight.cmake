# Night planner bench: one night's table, and 30 nights, for a dark and a bright night.
add_executable(tonight_bench ${CMAKE_CURRENT_LIST_DIR}/tonight_bench.cpp)
target_link_libraries(tonight_bench PRIVATE astro benchmark::benchmark)
target_compile_definitions(tonight_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")

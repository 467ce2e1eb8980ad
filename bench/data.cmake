# Start-up reading: the city database, the star catalogue and the star index,
# from the program folder of the build tree. Run by hand: build*/bin/data_bench
add_executable(data_bench ${CMAKE_CURRENT_LIST_DIR}/data_bench.cpp)
target_link_libraries(data_bench PRIVATE astro benchmark::benchmark)
target_compile_definitions(data_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")

# Fuzz targets for the city database and star catalogue readers. The reader
# sources are compiled in directly so that every line carries the sanitizers.
foreach(target citylist catalogue)
  add_executable(fuzz_${target}
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${target}.cpp
    ${CMAKE_SOURCE_DIR}/astro/${target}.cpp
    ${CMAKE_SOURCE_DIR}/astro/datafile.cpp)
  target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(fuzz_${target} PRIVATE -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()

# Fuzz target for the settings file reader and its merging save.
add_executable(fuzz_settings ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_settings.cpp ${CMAKE_SOURCE_DIR}/gui/settings.cpp
  ${CMAKE_SOURCE_DIR}/gui/filelock.cpp)
target_include_directories(fuzz_settings PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_settings PRIVATE Qt6::Core)
target_compile_options(fuzz_settings PRIVATE -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(fuzz_settings PRIVATE -fsanitize=fuzzer,address,undefined)

# Fuzz targets for the readers of what reaches the running program: a later
# start's request line and the [Equipment] entries of the settings file.
add_executable(fuzz_handover ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_handover.cpp ${CMAKE_SOURCE_DIR}/gui/handover.cpp
  ${CMAKE_SOURCE_DIR}/gui/handover.h)
set_target_properties(fuzz_handover PROPERTIES AUTOMOC ON)
target_link_libraries(fuzz_handover PRIVATE Qt6::Core Qt6::Network)

add_executable(fuzz_equipment ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_equipment.cpp ${CMAKE_SOURCE_DIR}/gui/equipment.cpp
  ${CMAKE_SOURCE_DIR}/gui/settings.cpp ${CMAKE_SOURCE_DIR}/gui/filelock.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/drawsurface_stub.cpp)
target_link_libraries(fuzz_equipment PRIVATE astro Qt6::Widgets)

foreach(target fuzz_handover fuzz_equipment)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
# The drawing surface's type information lives in the window library, which
# the target does not link: no vptr checks on its calls.
target_compile_options(fuzz_equipment PRIVATE -fno-sanitize=vptr)

# Main window: one full update with its drawing, and start-up to a shown
# window, offscreen, on the program folder of the build tree. Run by hand:
#   build-main/bin/mainwin_bench
if(TARGET noxmain)
  add_executable(mainwin_bench mainwin_bench.cpp)
  target_link_libraries(mainwin_bench PRIVATE noxmain Qt6::Test benchmark::benchmark)
  target_compile_definitions(mainwin_bench PRIVATE NOX_PROGRAM_DIR="${NOX_PROGRAM_DIR}")
  # The windows draw on the pictures of the program folder.
  if(TARGET pictures)
    add_dependencies(mainwin_bench pictures)
  endif()
endif()

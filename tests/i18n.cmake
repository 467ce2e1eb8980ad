# The windows' languages: a pseudo-language made from the translation sources
# (every text its English with a mark in front) shows every text that does not
# go through the translation; each language's windows are checked for texts
# that do not fit their controls.
set(NOX_PSEUDO_TS ${CMAKE_CURRENT_BINARY_DIR}/i18n/nox_qps.ts)
set(NOX_PSEUDO_QM ${CMAKE_CURRENT_BINARY_DIR}/i18n/nox_qps.qm)
# Make, unlike Ninja, does not create an output's folder.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
add_custom_command(OUTPUT ${NOX_PSEUDO_QM}
  COMMAND Qt6::lconvert -drop-translations -i ${CMAKE_SOURCE_DIR}/translations/nox_de.ts -o ${NOX_PSEUDO_TS}.in
  COMMAND ${CMAKE_COMMAND} -DIN=${NOX_PSEUDO_TS}.in -DOUT=${NOX_PSEUDO_TS} -DMARK=⟦
          -P ${CMAKE_CURRENT_SOURCE_DIR}/i18n/pseudo.cmake
  COMMAND Qt6::lrelease -silent ${NOX_PSEUDO_TS} -qm ${NOX_PSEUDO_QM}
  DEPENDS ${CMAKE_SOURCE_DIR}/translations/nox_de.ts ${CMAKE_CURRENT_SOURCE_DIR}/i18n/pseudo.cmake
  COMMENT "Pseudo-language of the window texts"
  VERBATIM)
add_custom_target(nox_pseudo_language DEPENDS ${NOX_PSEUDO_QM})

file(GLOB I18N_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/i18n/*.cpp)
nox_test(i18n_tests i18n QT SOURCES ${I18N_TEST_SOURCES}
  LIBS noxmain noxmoonwin noxskywin noxaccessory nox_window_fixture Qt6::Test GTest::gtest)
add_dependencies(i18n_tests nox_pseudo_language pictures noxcamera)
target_compile_definitions(i18n_tests PRIVATE NOX_PSEUDO_QM="${NOX_PSEUDO_QM}")

# Installs Horadial from BUILD_DIR into a prefix under WORK with
# `cmake --install --prefix` (no DESTDIR), checks the installed files, then
# configures, builds and runs the example consumer CONSUMER against it with
# find_package(Horadial): by ProgID through the loader, linking the class, and
# from a Designer form. Nothing may reach the build tree: no LD_LIBRARY_PATH,
# no QT_PLUGIN_PATH.
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
set(clean_env ${CMAKE_COMMAND} -E env --unset=DESTDIR --unset=LD_LIBRARY_PATH --unset=QT_PLUGIN_PATH
              --unset=CMAKE_PREFIX_PATH QT_QPA_PLATFORM=offscreen)

function(run what)
  execute_process(COMMAND ${clean_env} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

foreach(component horadial horadial-dev horadial-demo)
  run("install ${component}" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component})
endforeach()

# The installed files, exactly.
if(CONFIG)
  string(TOLOWER "${CONFIG}" config)
else()
  set(config noconfig)
endif()
set(expected
  ${BINDIR}/horadial-demo
  ${INCLUDEDIR}/horadial/clocktime.h
  ${INCLUDEDIR}/horadial/controlfactory.h
  ${INCLUDEDIR}/horadial/global.h
  ${INCLUDEDIR}/horadial/loader.h
  ${INCLUDEDIR}/horadial/multiclock.h
  ${INCLUDEDIR}/horadial/propertybag.h
  ${INCLUDEDIR}/horadial/timesource.h
  ${INCLUDEDIR}/horadial/usersetting.h
  ${LIBDIR}/cmake/Horadial/HoradialConfig.cmake
  ${LIBDIR}/cmake/Horadial/HoradialConfigVersion.cmake
  ${LIBDIR}/cmake/Horadial/HoradialTargets-${config}.cmake
  ${LIBDIR}/cmake/Horadial/HoradialTargets.cmake
  ${LIBDIR}/libHoradial.so
  ${LIBDIR}/libHoradial.so.1
  ${LIBDIR}/libHoradial.so.1.0.0
  ${LIBDIR}/libHoradialLoader.so
  ${LIBDIR}/libHoradialLoader.so.1
  ${LIBDIR}/libHoradialLoader.so.1.0.0
  ${LIBDIR}/pkgconfig/horadial.pc
  ${PLUGINDIR}/designer/libhoradial_designer.so
  ${PLUGINDIR}/horadial/libhoradial_factory.so)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " a "${installed}")
  string(REPLACE ";" "\n  " b "${expected}")
  message(FATAL_ERROR "installed:\n  ${a}\nexpected:\n  ${b}")
endif()

# The plugins reach the prefix's library folder through $ORIGIN only.
find_program(READELF readelf REQUIRED)
foreach(plugin ${PLUGINDIR}/designer/libhoradial_designer.so ${PLUGINDIR}/horadial/libhoradial_factory.so)
  execute_process(COMMAND ${READELF} -d ${prefix}/${plugin} OUTPUT_VARIABLE dyn)
  if(NOT dyn MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*\\[([^]\n]*)\\]")
    message(FATAL_ERROR "${plugin} has no RUNPATH")
  endif()
  set(runpath "${CMAKE_MATCH_2}")
  if(NOT runpath MATCHES "^\\$ORIGIN(/[./]*)?$")
    message(FATAL_ERROR "${plugin}: RUNPATH ${runpath} is not relative to $ORIGIN")
  endif()
  string(REPLACE "$ORIGIN" "${prefix}/${plugin}/.." libdir "${runpath}")
  get_filename_component(libdir "${libdir}" ABSOLUTE)
  if(NOT libdir STREQUAL "${prefix}/${LIBDIR}")
    message(FATAL_ERROR "${plugin}: RUNPATH ${runpath} reaches ${libdir}, not ${prefix}/${LIBDIR}")
  endif()
endforeach()

# horadial.pc names this prefix.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  run("pkg-config" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig
      ${PKG_CONFIG} --cflags --libs horadial)
  if(NOT output MATCHES "-I${prefix}/${INCLUDEDIR}" OR NOT output MATCHES "-L${prefix}/${LIBDIR}")
    message(FATAL_ERROR "horadial.pc does not name the prefix: ${output}")
  endif()
endif()

# The consumer, strict: warnings are errors and Qt's keywords are off.
run("configure consumer" ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror")
run("build consumer" ${CMAKE_COMMAND} --build ${WORK}/build --parallel 2)

# Each way of making the clock shows the same read-outs for Tokyo
# (139.7 degrees east, 9 hours ahead of UT) at 2000-01-02 01:30:00 local time.
set(readouts "horadial::MultiClock\n16:30:00 UT\n08:31:22 ST\nJD 2451545.187500\n")
foreach(program clock_by_progid clock_widget clock_form)
  run("${program}" ${WORK}/build/${program} --at 2000-01-02T01:30:00)
  if(NOT output STREQUAL readouts)
    message(FATAL_ERROR "${program} printed:\n${output}\nexpected:\n${readouts}")
  endif()
  message(STATUS "${program}: ok")
endforeach()

# The installed demo finds the plugin of its own prefix.
run("horadial-demo" ${prefix}/${BINDIR}/horadial-demo --at 2000-01-02T01:30:00 --screenshot ${WORK}/demo.png)
if(NOT EXISTS ${WORK}/demo.png)
  message(FATAL_ERROR "horadial-demo wrote no picture")
endif()

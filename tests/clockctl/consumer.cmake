# Installs Horadial from BUILD_DIR into a prefix under WORK with
# `cmake --install --prefix` (no DESTDIR), checks the installed files, then
# configures, builds and runs the example consumer CONSUMER against it with
# find_package(Horadial): by ProgID through the loader, linking the class, and
# from a Designer form. Nothing may reach the build tree: no LD_LIBRARY_PATH,
# no QT_PLUGIN_PATH. Then installs into /opt/x under a DESTDIR and configures
# the consumer against that tree: HORADIAL_PLUGIN_DIR must hold the plugin of
# the tree found, whatever the prefix.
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
  ${INCLUDEDIR}/horadial/horadial_export.h
  ${INCLUDEDIR}/horadial/loader.h
  ${INCLUDEDIR}/horadial/loader_export.h
  ${INCLUDEDIR}/horadial/multiclock.h
  ${INCLUDEDIR}/horadial/propertybag.h
  ${INCLUDEDIR}/horadial/timesource.h
  ${INCLUDEDIR}/horadial/usersetting.h
  ${INCLUDEDIR}/horadial/version.h
  ${LIBDIR}/cmake/Horadial/HoradialConfig.cmake
  ${LIBDIR}/cmake/Horadial/HoradialConfigVersion.cmake
  ${LIBDIR}/cmake/Horadial/HoradialTargets-${config}.cmake
  ${LIBDIR}/cmake/Horadial/HoradialTargets.cmake
  ${LIBDIR}/libHoradial.so
  ${LIBDIR}/libHoradial.so.${SOVERSION}
  ${LIBDIR}/libHoradial.so.${VERSION}
  ${LIBDIR}/libHoradialLoader.so
  ${LIBDIR}/libHoradialLoader.so.${SOVERSION}
  ${LIBDIR}/libHoradialLoader.so.${VERSION}
  ${LIBDIR}/pkgconfig/horadial-loader.pc
  ${LIBDIR}/pkgconfig/horadial.pc
  ${PLUGINDIR}/designer/libhoradial_designer.so
  ${PLUGINDIR}/${PLUGINFOLDER}/libhoradial_factory.so)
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
foreach(plugin ${PLUGINDIR}/designer/libhoradial_designer.so ${PLUGINDIR}/${PLUGINFOLDER}/libhoradial_factory.so)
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

# Each pkg-config file names this prefix, its own library and the plugin folder.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  foreach(pair horadial:Horadial horadial-loader:HoradialLoader)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 module)
    list(GET pair 1 lib)
    set(pc ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG})
    run("pkg-config ${module}" ${pc} --cflags --libs ${module})
    if(NOT output MATCHES "-I${prefix}/${INCLUDEDIR}" OR NOT output MATCHES "-L${prefix}/${LIBDIR} -l${lib}( |\n)")
      message(FATAL_ERROR "${module}.pc does not name the prefix and its library: ${output}")
    endif()
    run("pkg-config ${module} version" ${pc} --modversion ${module})
    if(NOT output STREQUAL "${VERSION}\n")
      message(FATAL_ERROR "${module}.pc: version ${output}")
    endif()
    run("pkg-config ${module} plugindir" ${pc} --variable=plugindir ${module})
    string(STRIP "${output}" dir)
    if(NOT dir STREQUAL "${prefix}/${PLUGINDIR}/${PLUGINFOLDER}" OR NOT EXISTS "${dir}/libhoradial_factory.so")
      message(FATAL_ERROR "${module}.pc: plugindir ${dir} does not hold the plugin")
    endif()
  endforeach()
endif()

# The consumer, strict: warnings are errors and Qt's keywords are off.
# HORADIAL_PLUGIN_DIR names the plugin of the prefix found.
function(check_plugin_dir what config_output tree)
  if(NOT config_output MATCHES "Horadial plugins: ([^\n]*)\n")
    message(FATAL_ERROR "${what}: the consumer printed no HORADIAL_PLUGIN_DIR:\n${config_output}")
  endif()
  set(dir "${CMAKE_MATCH_1}")
  if(NOT dir STREQUAL "${tree}/${PLUGINDIR}/${PLUGINFOLDER}" OR NOT EXISTS "${dir}/libhoradial_factory.so")
    message(FATAL_ERROR "${what}: HORADIAL_PLUGIN_DIR is ${dir}, not the plugin folder ${tree}/${PLUGINDIR}/${PLUGINFOLDER}")
  endif()
endfunction()

run("configure consumer" ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror")
check_plugin_dir("--prefix install" "${output}" "${prefix}")
run("build consumer" ${CMAKE_COMMAND} --build ${WORK}/build --parallel 2)

# The library the consumer runs with is this build's, of the headers' version.
run("clock_widget --version" ${WORK}/build/clock_widget --version)
if(NOT output STREQUAL "Horadial ${VERSION} (built with ${VERSION})\n")
  message(FATAL_ERROR "clock_widget --version printed: ${output}")
endif()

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

# The same three programs built without CMake, exactly as the API guide says:
# the compiler (g++ unless CXX names another) with the flags of the
# pkg-config file of the library each one uses (uic first for the form), run
# with the prefix's library folder on the loader's path as for any prefix
# outside the system's.
if(PKG_CONFIG)
  find_program(GXX g++ REQUIRED)
  find_program(SH sh REQUIRED)
  execute_process(COMMAND ${PKG_CONFIG} --variable=libexecdir Qt6Core OUTPUT_VARIABLE qt_libexec
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_program(UIC uic HINTS ${qt_libexec} /usr/lib/qt6/libexec NO_DEFAULT_PATH REQUIRED)
  set(pc_build ${WORK}/pkg-config-build)
  file(MAKE_DIRECTORY ${pc_build})
  run("uic clockform.ui" ${UIC} ${CONSUMER}/clockform.ui -o ${pc_build}/ui_clockform.h)
  foreach(pair clock_by_progid:horadial-loader clock_widget:horadial clock_form:horadial)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 program)
    list(GET pair 1 module)
    # The compiler and link flags of the environment, as for the CMake
    # consumers above (a sanitized build's libraries need its runtime); a
    # compiler named there is asked for C++17, g++'s default.
    set(command "\${CXX:-g++}\${CXX:+ -std=c++17} -I. ${CONSUMER}/${program}.cpp -o ${program} $(pkg-config --cflags --libs ${module}) \${LDFLAGS:-}")
    run("${command}" ${CMAKE_COMMAND} -E chdir ${pc_build}
        ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${SH} -c "${command}")
    run("${program} (pkg-config)" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/${LIBDIR}
        ${pc_build}/${program} --at 2000-01-02T01:30:00)
    if(NOT output STREQUAL readouts)
      message(FATAL_ERROR "${program} built with `${command}` printed:\n${output}\nexpected:\n${readouts}")
    endif()
    message(STATUS "${program} (pkg-config): ok")
  endforeach()
endif()

# The installed demo finds the plugin of its own prefix.
run("horadial-demo" ${prefix}/${BINDIR}/horadial-demo --at 2000-01-02T01:30:00 --screenshot ${WORK}/demo.png)
if(NOT EXISTS ${WORK}/demo.png)
  message(FATAL_ERROR "horadial-demo wrote no picture")
endif()

# A staged install into /opt/x under a DESTDIR: the package found there
# names its own plugin folder.
set(staged ${WORK}/destdir)
foreach(component horadial horadial-dev)
  run("DESTDIR install ${component}" ${CMAKE_COMMAND} -E env DESTDIR=${staged}
      ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/x --component ${component})
endforeach()
run("configure consumer against /opt/x" ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build-opt -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${staged}/opt/x)
check_plugin_dir("DESTDIR install" "${output}" "${staged}/opt/x")

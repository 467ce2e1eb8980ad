# Installs BUILD_DIR with `cmake --install --prefix /opt/nox-test` and DESTDIR
# under WORK, checks that every file landed under the prefix, then starts the
# installed nox and horadial-demo offscreen with nothing pointing into the
# build tree (no LD_LIBRARY_PATH, no QT_PLUGIN_PATH): each must find its
# libraries, the clock plugin and nox its data folder inside the installed
# tree, and none may write into that tree.
cmake_minimum_required(VERSION 3.25)
set(prefix /opt/nox-test)
set(root ${WORK}/root)
set(tree ${root}${prefix})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

# DESTDIR holds the prefix and nothing else: no absolute destinations.
file(GLOB_RECURSE everything LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
foreach(f ${everything})
  if(NOT f MATCHES "^opt/nox-test/")
    message(FATAL_ERROR "installed outside the prefix: /${f}")
  endif()
endforeach()

set(expected
  ${BINDIR}/nox
  ${BINDIR}/horadial-demo
  ${DATADIR}/nox/citylist.txt
  ${DATADIR}/nox/noxdata.dat
  ${DATADIR}/nox/CREDITS.txt
  ${DATADIR}/nox/images/logo.png
  ${DATADIR}/nox/images/day.jpg
  ${DATADIR}/nox/planets/p5.bmp
  ${DATADIR}/applications/io.github.noxsky.nox.desktop
  ${DATADIR}/metainfo/io.github.noxsky.nox.metainfo.xml
  ${DATADIR}/doc/nox/copyright
  ${DATADIR}/man/man1/nox.1.gz
  ${DATADIR}/man/man1/noxsky.1.gz
  ${LIBDIR}/libHoradial.so.1
  ${MODULEDIR}/noxweb.so
  ${MODULEDIR}/noxcamera.so
  ${PLUGINDIR}/${PLUGINFOLDER}/libhoradial_factory.so)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/nox.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${tree}/${f})
    message(FATAL_ERROR "not installed: ${prefix}/${f}")
  endif()
endforeach()
# Each program-folder file the build made is installed.
foreach(f zonecities.txt cityzones.txt nitesky.html)
  if(EXISTS ${BUILD_DIR}/bin/${f} AND NOT EXISTS ${tree}/${DATADIR}/nox/${f})
    message(FATAL_ERROR "${f} is in the program folder but was not installed")
  endif()
endforeach()

# The desktop entry and the AppStream metadata pass their validators, and the
# metadata finds its desktop entry and icon in the installed tree.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
foreach(check "${DESKTOP_FILE_VALIDATE};${tree}/${DATADIR}/applications/io.github.noxsky.nox.desktop"
              "${APPSTREAMCLI};validate;--no-net;--pedantic;${tree}/${DATADIR}/metainfo/io.github.noxsky.nox.metainfo.xml"
              "${APPSTREAMCLI};validate-tree;--no-net;${tree}")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR out MATCHES "[EW]: |hint:|pedantic:")
    message(FATAL_ERROR "${check} (${rc}):\n${out}\n${err}")
  endif()
endforeach()

# Every installed data file is named with its source and licence.
set(DATA_DIR ${tree}/${DATADIR}/nox)
set(COPYRIGHT ${tree}/${DATADIR}/doc/nox/copyright)
set(CREDITS ${tree}/${DATADIR}/nox/CREDITS.txt)
include(${CMAKE_CURRENT_LIST_DIR}/named.cmake)

# The desktop entry speaks the program's languages: each English text of the
# entry and of its actions has a German, French and Spanish one. The metadata
# has their summaries, provides both programs and names no address that is not
# the project's (a placeholder homepage is worse than none).
file(STRINGS ${tree}/${DATADIR}/applications/io.github.noxsky.nox.desktop entry ENCODING UTF-8)
list(APPEND entry "[end]")
set(group)
set(english)
set(translated)
foreach(line IN LISTS entry)
  if(line MATCHES "^\\[")
    foreach(key IN LISTS english)
      foreach(lang de fr es)
        if(NOT "${key}[${lang}]" IN_LIST translated)
          message(FATAL_ERROR "desktop entry, ${group}: ${key} has no ${key}[${lang}]")
        endif()
      endforeach()
    endforeach()
    set(group "${line}")
    set(english)
    set(translated)
  elseif(line MATCHES "^(GenericName|Comment|Keywords|Name)=(.*)$")
    # The program's own name is the same in every language.
    if(NOT line STREQUAL "Name=Starglass Companion")
      list(APPEND english "${CMAKE_MATCH_1}")
    endif()
  elseif(line MATCHES "^([A-Za-z]+\\[[a-z]+\\])=.")
    list(APPEND translated "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(READ ${tree}/${DATADIR}/metainfo/io.github.noxsky.nox.metainfo.xml metainfo)
foreach(want "<binary>nox</binary>" "<binary>noxsky</binary>" "<summary xml:lang=\"de\">"
             "<summary xml:lang=\"fr\">" "<summary xml:lang=\"es\">")
  string(FIND "${metainfo}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "metainfo: no ${want}")
  endif()
endforeach()
if(metainfo MATCHES "https?://[^<\"]*(example|noxsky)")
  message(FATAL_ERROR "metainfo: a placeholder address: ${CMAKE_MATCH_0}")
endif()

# The installed programs run in a clean environment whose home is WORK/home;
# the dynamic loader names each library it starts, and none may come from
# the build tree.
set(clean_env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH --unset=QT_PLUGIN_PATH --unset=DESTDIR
              QT_QPA_PLATFORM=offscreen HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config
              XDG_CACHE_HOME=${WORK}/home/.cache XDG_RUNTIME_DIR=${WORK}/home/run LD_DEBUG=libs)
file(MAKE_DIRECTORY ${WORK}/home/run)
file(CHMOD ${WORK}/home/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(run_installed what)
  execute_process(COMMAND ${clean_env} ${ARGN} TIMEOUT 40
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "calling init: [^\n]+" loaded "${err}")
  list(TRANSFORM loaded REPLACE "^calling init: " "")
  set(files)
  foreach(l ${loaded})
    cmake_path(NORMAL_PATH l)
    list(APPEND files "${l}")
    cmake_path(IS_PREFIX BUILD_DIR "${l}" NORMALIZE in_build)
    cmake_path(IS_PREFIX WORK "${l}" NORMALIZE in_work)
    if(in_build AND NOT in_work)
      message(FATAL_ERROR "${what} loaded ${l} from the build tree")
    endif()
  endforeach()
  set(output "${out}" PARENT_SCOPE)
  set(loaded "${files}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE before LIST_DIRECTORIES true ${root}/*)

run_installed("nox --version" ${tree}/${BINDIR}/nox --version)
if(NOT output MATCHES "${VERSION}")
  message(FATAL_ERROR "nox --version printed \"${output}\", not ${VERSION}")
endif()

# The demo creates its clock through the installed plugin, which reaches
# libHoradial through its RUNPATH.
run_installed("horadial-demo" ${tree}/${BINDIR}/horadial-demo --screenshot ${WORK}/demo.png)
if(NOT EXISTS ${WORK}/demo.png)
  message(FATAL_ERROR "horadial-demo wrote no picture")
endif()
foreach(lib ${PLUGINDIR}/${PLUGINFOLDER}/libhoradial_factory.so ${LIBDIR}/libHoradial.so.1)
  if(NOT "${tree}/${lib}" IN_LIST loaded)
    message(FATAL_ERROR "horadial-demo did not load ${prefix}/${lib}:\n${loaded}")
  endif()
endforeach()

# The main window needs the city list and pictures of the data folder and
# creates its clock from the plugin of the same prefix.
run_installed("nox --screenshot"
  ${tree}/${BINDIR}/nox --city "London, United Kingdom" --dst 0 --date 2024-06-21 --time 21:00
  --screenshot ${WORK}/shots)
if(NOT EXISTS ${WORK}/shots/frmMain.png)
  message(FATAL_ERROR "nox wrote no frmMain.png")
endif()
if(NOT "${tree}/${PLUGINDIR}/${PLUGINFOLDER}/libhoradial_factory.so" IN_LIST loaded)
  message(FATAL_ERROR "nox did not load the clock plugin of its prefix:\n${loaded}")
endif()

# Nothing was written into the installed tree.
file(GLOB_RECURSE after LIST_DIRECTORIES true ${root}/*)
if(NOT before STREQUAL after)
  list(REMOVE_ITEM after ${before})
  message(FATAL_ERROR "the programs wrote into the installed tree: ${after}")
endif()

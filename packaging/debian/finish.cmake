# Run by CPack after it has built the .deb files (CPACK_PACKAGE_FILES): what
# CPack cannot express, done on each package and packed again with dpkg-deb.
# - ldconfig by trigger only: CPack writes postinst and postrm scripts that
#   call ldconfig for any package with a shared object under /usr/lib; they go,
#   the library package's triggers file (activate-noawait ldconfig) stays.
# - Multi-Arch: same for the packages in CPACK_NOX_MULTIARCH_SAME.
# - The symbols file of each library package in CPACK_NOX_SYMBOLS
#   (package:template): dpkg-gensymbols checks the libraries against the
#   template and fails when a symbol of it is gone; a new symbol is added with
#   this version (copy it into the template).
# - An empty shlibs file goes.
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG_GENSYMBOLS dpkg-gensymbols REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${rc}):\n${out}\n${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${deb}" NAME)
  string(REGEX REPLACE "_.*" "" package "${name}")
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  run(${DPKG_DEB} --raw-extract "${deb}" "${tree}")
  set(control "${tree}/DEBIAN")

  foreach(script postinst postrm)
    if(EXISTS "${control}/${script}")
      file(STRINGS "${control}/${script}" lines)
      set(other)
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|fi|ldconfig|)$")
          list(APPEND other "${line}")
        endif()
      endforeach()
      if(other)
        message(FATAL_ERROR "${package}: ${script} does more than call ldconfig:\n${other}")
      endif()
      file(REMOVE "${control}/${script}")
    endif()
  endforeach()

  if(package IN_LIST CPACK_NOX_MULTIARCH_SAME)
    file(READ "${control}/control" text)
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n" text "${text}")
    if(NOT text MATCHES "\nMulti-Arch: same\n")
      message(FATAL_ERROR "${package}: no Architecture field in the control file")
    endif()
    file(WRITE "${control}/control" "${text}")
  endif()

  foreach(pair IN LISTS CPACK_NOX_SYMBOLS)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 symbols_package)
    list(GET pair 1 template)
    if(package STREQUAL symbols_package)
      file(STRINGS "${control}/control" version REGEX "^Version: ")
      string(REPLACE "Version: " "" version "${version}")
      run(${DPKG_GENSYMBOLS} -p${package} -v${version} -P${tree} -I${template} -O${control}/symbols -c1)
      if(output)
        message(STATUS "${package} symbols:\n${output}")
      endif()
      file(CHMOD "${control}/symbols" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endforeach()

  if(EXISTS "${control}/shlibs")
    file(READ "${control}/shlibs" shlibs)
    if(shlibs STREQUAL "" OR shlibs STREQUAL "\n")
      file(REMOVE "${control}/shlibs")
    endif()
  endif()

  run(${DPKG_DEB} --root-owner-group --build "${tree}" "${deb}")
  file(REMOVE_RECURSE "${tree}")
  message(STATUS "${name}: Debian's rules applied")
endforeach()

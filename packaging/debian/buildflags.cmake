# Included before GNUInstallDirs and the first target, so that every build
# tree can be packaged by Debian's rules (`cpack -G DEB`):
# - libraries in the multiarch folder lib/<triplet> whatever the prefix (the
#   dynamic loader of Debian searches it under /usr and /usr/local alike);
# - Debian's hardening flags from dpkg-buildflags: stack protector, fortified
#   functions, read-only relocations with immediate binding (PIE is the
#   compiler's default on Debian). Fortification needs an optimised build.
#   Stack clash protection and, on x86, control-flow protection, which newer
#   dpkg-buildflags add and hardening-check looks for, are added where this
#   dpkg-buildflags leaves them out.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries (LIBDIR)")
endif()

option(NOX_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(NOX_HARDENING_FLAGS)
if(NOX_HARDENING AND DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${rc})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Only the hardening flags: optimisation, debug information and path
    # mapping stay the build type's.
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-D_FORTIFY_SOURCE=")
        add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
      elseif(flag MATCHES "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security)")
        add_compile_options(${flag})
      elseif(flag MATCHES "^-Wl,-z,")
        add_link_options(${flag})
      else()
        continue()
      endif()
      list(APPEND NOX_HARDENING_FLAGS ${flag})
    endforeach()
  endforeach()
endif()
if(NOX_HARDENING AND DPKG_BUILDFLAGS)
  include(CheckCXXCompilerFlag)
  set(extra -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    list(APPEND extra -fcf-protection)
  endif()
  foreach(flag IN LISTS extra)
    string(MAKE_C_IDENTIFIER "NOX_HAS${flag}" var)
    if(NOT flag IN_LIST NOX_HARDENING_FLAGS)
      check_cxx_compiler_flag(${flag} ${var})
      if(${var})
        add_compile_options(${flag})
        list(APPEND NOX_HARDENING_FLAGS ${flag})
      endif()
    endif()
  endforeach()
endif()

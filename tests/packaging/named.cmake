# Every file of the installed data folder DATA_DIR (share/nox) is named in the
# Debian copyright file COPYRIGHT, as "/usr/share/nox/<path>", and in the
# credits CREDITS, as "<path>", each in the part of its source and licence. A
# name may hold "*" for any characters ("/usr/share/nox/images/moon/phase*.png").
# Used by install_runs.cmake; also runs alone:
#   cmake -DDATA_DIR=... -DCOPYRIGHT=... -DCREDITS=... -P named.cmake
cmake_minimum_required(VERSION 3.25)

# The path-like words of a text after `prefix` (a regular expression that
# matches `skip` characters), as regular expressions.
function(named_patterns file prefix skip out)
  file(READ "${file}" text)
  string(REGEX MATCHALL "${prefix}[A-Za-z0-9_*./-]*[A-Za-z0-9_*]" words "${text}")
  set(patterns)
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" ${skip} -1 word)
    string(REGEX REPLACE "([][.+^$()|{}?\\\\])" "\\\\\\1" re "${word}")
    string(REPLACE "*" ".*" re "${re}")
    list(APPEND patterns "^${re}$")
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  set(${out} "${patterns}" PARENT_SCOPE)
endfunction()

named_patterns("${COPYRIGHT}" "/usr/share/nox/" 15 in_copyright)
# In the credits a name stands after a blank or an opening bracket.
named_patterns("${CREDITS}" "[ (\n]" 1 in_credits)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${DATA_DIR}" "${DATA_DIR}/*")
if(NOT installed)
  message(FATAL_ERROR "${DATA_DIR} holds no files")
endif()
set(missing)
foreach(f IN LISTS installed)
  foreach(where copyright credits)
    set(found FALSE)
    foreach(re IN LISTS in_${where})
      if(f MATCHES "${re}")
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(NOT found)
      list(APPEND missing "${where}: ${f}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "Installed data files that the copyright file or the credits do not name:\n  ${text}\n"
    "Name each in packaging/debian/copyright as /usr/share/nox/<path> in the Comment of the stanza of its "
    "source files (Files: data-sources/..., with their licence; add the stanza, its License paragraph and "
    "the source's line in data-sources/SHA256SUMS for a new source), and in assets/CREDITS.txt as <path> under "
    "the credit line of its source. \"*\" stands for any characters: /usr/share/nox/images/moon/phase*.png.")
endif()
list(LENGTH installed n)
message(STATUS "${n} installed data files, each named in the copyright file and the credits")

# lupdate writes some characters of the translations as character references
# (the narrow no-break space French sets before ":" and ";"); this puts them
# back as they were typed, so a refresh changes only what changed.
cmake_minimum_required(VERSION 3.25)
foreach(file ${FILES})
  file(READ "${file}" text)
  string(REPLACE "&#x202f;" " " text "${text}")
  string(REPLACE "&#x00a0;" " " text "${text}")
  string(REPLACE "&#xa0;" " " text "${text}")
  file(WRITE "${file}" "${text}")
endforeach()

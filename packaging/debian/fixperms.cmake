# Run by CPack on each staged package tree before packing it: shared libraries
# and plugins are not executable in a Debian package (as dh_fixperms leaves them).
file(GLOB_RECURSE libraries LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so*")
foreach(lib ${libraries})
  if(NOT IS_SYMLINK "${lib}")
    file(CHMOD "${lib}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()

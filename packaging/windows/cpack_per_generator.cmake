# Read by CPack for each generator it runs: the ZIP's files lie at its top, as users unpack it
# into a folder of their choice; the source package keeps one top folder.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack for each generator it runs: the ZIP's files lie at its top, as users unpack it
# into a folder of their choice; the source package keeps one top folder.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

# CPack strips the programs for each package it makes, and the strip of MinGW-w64 writes the
# time of stripping into each program's header unless SOURCE_DATE_EPOCH names one: dated by the
# source (SOURCE_DATE_EPOCH, the last commit, the release date), the ZIP's programs and the
# installer's are the same bytes.
include(${CPACK_MESHFOLD_SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
meshfold_source_date_epoch(epoch ${CPACK_MESHFOLD_SOURCE_DIR})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

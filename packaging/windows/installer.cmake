# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack (its External generator) with the files of the ZIP staged: makes the installer
# meshfold-VERSION-win32-setup.exe with NSIS, and the source ZIP meshfold-VERSION-win32-source.zip
# that the LGPL asks for beside a program linked with Qt statically: this program's source, the
# exact Qt source it was linked with, and the recipe that builds the one with the other.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
if(NOT EXISTS ${staged}/meshfold.exe)
  file(GLOB_RECURSE found ${CPACK_TEMPORARY_DIRECTORY}/meshfold.exe)
  list(GET found 0 exe)
  get_filename_component(staged ${exe} DIRECTORY)
endif()
set(out ${CPACK_TOPLEVEL_DIRECTORY})

# The installer: every staged file by name, to install and to remove.
file(GLOB_RECURSE files RELATIVE ${staged} ${staged}/*)
list(SORT files)
set(MESHFOLD_NSIS_FILES "")
set(MESHFOLD_NSIS_REMOVALS "")
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" wfile "${file}")
  string(REPLACE "/" "\\" wfolder "${folder}")
  string(APPEND MESHFOLD_NSIS_FILES "  SetOutPath \"$INSTDIR\\${wfolder}\"\n"
    "  File \"/oname=$INSTDIR\\${wfile}\" \"${staged}/${file}\"\n")
  string(APPEND MESHFOLD_NSIS_REMOVALS "  Delete \"$INSTDIR\\${wfile}\"\n")
  if(folder AND NOT folder IN_LIST folders)
    list(APPEND folders ${folder})
  endif()
endforeach()
list(SORT folders ORDER DESCENDING)  # the deepest first
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" wfolder "${folder}")
  string(APPEND MESHFOLD_NSIS_REMOVALS "  RMDir \"$INSTDIR\\${wfolder}\"\n")
endforeach()
set(MESHFOLD_PRODUCT_NAME "${CPACK_MESHFOLD_PRODUCT_NAME}")
set(MESHFOLD_VERSION_TEXT "${CPACK_MESHFOLD_VERSION_TEXT}")
set(MESHFOLD_VERSION_DOTS "${CPACK_MESHFOLD_VERSION_DOTS}")
set(MESHFOLD_COMPANY "${CPACK_MESHFOLD_COMPANY}")
set(MESHFOLD_COPYRIGHT "${CPACK_MESHFOLD_COPYRIGHT}")
set(MESHFOLD_ICO "${CPACK_MESHFOLD_ICO}")
set(MESHFOLD_STAGED "${staged}")
set(setup meshfold-${MESHFOLD_VERSION_TEXT}-win32-setup.exe)
set(MESHFOLD_SETUP "${out}/${setup}")
configure_file(${CPACK_MESHFOLD_NSI_TEMPLATE} ${out}/meshfold.nsi @ONLY)
execute_process(COMMAND ${CPACK_MESHFOLD_MAKENSIS} -V2 -NOCD ${out}/meshfold.nsi
  WORKING_DIRECTORY ${out} RESULT_VARIABLE made OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "makensis failed:\n${log}")
endif()

# The source ZIP, with one folder at its top.
set(top meshfold-${MESHFOLD_VERSION_TEXT}-win32-source)
set(tree ${out}/source/${top})
file(REMOVE_RECURSE ${out}/source)
# The program's source as the source package holds it (the tracked files and their MANIFEST),
# made by the one script that makes that package.
file(MAKE_DIRECTORY ${tree})
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CPACK_MESHFOLD_SOURCE_DIR}
    -DOUTPUT=${out}/source/program.tar.gz -DTOP=meshfold-${MESHFOLD_VERSION_TEXT}
    -P ${CPACK_MESHFOLD_SOURCE_PACKAGE_SCRIPT}
  RESULT_VARIABLE packed OUTPUT_QUIET)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "the program's source could not be packed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf ${out}/source/program.tar.gz
  WORKING_DIRECTORY ${tree} RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "the program's source could not be unpacked")
endif()
file(REMOVE ${out}/source/program.tar.gz)
execute_process(COMMAND ${CPACK_MESHFOLD_SOURCE_DIR}/scripts/windows_qt_source.sh
  RESULT_VARIABLE found OUTPUT_VARIABLE qt_source OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT found EQUAL 0)
  message(FATAL_ERROR "No Qt source to ship: scripts/windows_qt_source.sh failed")
endif()
file(GLOB qt_files ${qt_source}/qt6-base_*)
file(COPY ${qt_files} DESTINATION ${tree}/qt)
configure_file(${CPACK_MESHFOLD_BUILDING_TEMPLATE} ${tree}/BUILDING.txt @ONLY NEWLINE_STYLE CRLF)
set(zip meshfold-${MESHFOLD_VERSION_TEXT}-win32-source.zip)
file(REMOVE ${out}/${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${out}/${zip} --format=zip ${top}
  WORKING_DIRECTORY ${out}/source RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "the source ZIP could not be made")
endif()
file(REMOVE_RECURSE ${out}/source)

set(CPACK_EXTERNAL_BUILT_PACKAGES ${out}/${setup} ${out}/${zip})

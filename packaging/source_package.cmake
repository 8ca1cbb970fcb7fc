# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source package: the files the repository tracks, as they are in the working tree,
# under one folder TOP/, with a MANIFEST that lists them (which the source package then makes
# itself from, having no git). Nothing else is packed, wherever the tree stands: no build tree,
# no file git does not track. Every member has the same owner, time (SOURCE_DATE_EPOCH) and
# order, so one source gives the same bytes.
# usage: cmake -DSOURCE_DIR=DIR -DOUTPUT=FILE.tar.gz -DTOP=NAME -P source_package.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SourceDateEpoch.cmake)
foreach(variable SOURCE_DIR OUTPUT TOP)
  if(NOT ${variable})
    message(FATAL_ERROR "source_package.cmake needs -D${variable}=...")
  endif()
endforeach()
find_program(TAR NAMES gtar tar REQUIRED)
find_program(GZIP gzip REQUIRED)
find_program(GIT git)

# The list: git's when SOURCE_DIR is the top of a checkout, else the MANIFEST it came with.
set(from_git FALSE)
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  file(REAL_PATH "${SOURCE_DIR}" source_real)
  if(status EQUAL 0 AND git_top STREQUAL source_real)
    set(from_git TRUE)
  endif()
endif()
if(from_git)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" -c core.quotePath=false ls-files
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
  endif()
  set(origin "the files git tracks in ${SOURCE_DIR}")
elseif(EXISTS "${SOURCE_DIR}/MANIFEST")
  file(READ "${SOURCE_DIR}/MANIFEST" listed)
  set(origin "${SOURCE_DIR}/MANIFEST")
else()
  message(FATAL_ERROR "${SOURCE_DIR} is neither the top of a git checkout nor holds a MANIFEST: "
    "there is no list of its source files to pack")
endif()

# One name a line; names CMake cannot hold in a list, or that git shows quoted, are refused
# rather than packed wrongly. A file deleted but not yet committed is left out.
if(listed MATCHES ";|\"")
  message(FATAL_ERROR "a name in ${origin} holds a ';' or '\"', which this script cannot pack")
endif()
string(REPLACE "\n" ";" names "${listed}")
set(files)
foreach(name IN LISTS names)
  if(NOT name STREQUAL "" AND NOT name STREQUAL "MANIFEST"
      AND (EXISTS "${SOURCE_DIR}/${name}" OR IS_SYMLINK "${SOURCE_DIR}/${name}"))
    list(APPEND files "${name}")
  endif()
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no source files found in ${origin}: no source package made")
endif()
list(SORT files)

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
set(stage "${OUTPUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
list(JOIN files "\n" manifest)
file(WRITE "${stage}/MANIFEST" "${manifest}\n")

meshfold_source_date_epoch(epoch "${SOURCE_DIR}")
set(tar_options --format=gnu --no-recursion --owner=0 --group=0 --numeric-owner
  --mtime=@${epoch} --mode=u+rw,go+r,go-w "--transform=flags=rh\;s,^,${TOP}/,")
execute_process(COMMAND "${TAR}" --create --file=${stage}/package.tar ${tar_options}
    -C "${SOURCE_DIR}" --files-from=${stage}/MANIFEST
  RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(COMMAND "${TAR}" --append --file=${stage}/package.tar ${tar_options}
      -C "${stage}" MANIFEST
    RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tar could not pack the source files")
endif()
execute_process(COMMAND "${GZIP}" -9 -n -c "${stage}/package.tar"
  OUTPUT_FILE "${OUTPUT}.part" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the source package")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
file(REMOVE_RECURSE "${stage}")
message(STATUS "Source package: ${OUTPUT} (${count} files from ${origin}, under ${TOP}/)")

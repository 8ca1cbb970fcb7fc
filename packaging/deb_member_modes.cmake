# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it made the Debian packages (CPACK_POST_BUILD_SCRIPTS): CPack gives each
# member of a package's ar archive (debian-binary, control.tar.*, data.tar.*) the mode of the
# file it wrote, which the umask of whoever builds chose; each becomes 0644, as dpkg-deb writes
# them, so that every umask gives the same bytes. The headers are mended in place: an ar member
# header is 60 bytes (name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n"), after the
# 8 bytes of "!<arch>\n", each member padded to an even size.
find_program(DD dd REQUIRED)
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/deb-member-mode")
file(WRITE "${mode_file}" "100644  ")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${package}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${package} is not an ar archive")
  endif()
  file(SIZE "${package}" total)
  set(at 8)
  while(at LESS total)
    file(READ "${package}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    string(SUBSTRING "${header}" 58 2 end)
    if(NOT size MATCHES "^[0-9]+$" OR NOT end STREQUAL "`\n")
      message(FATAL_ERROR "${package}: no ar member header at byte ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND ${DD} if=${mode_file} of=${package} bs=1 count=8 seek=${mode_at}
        conv=notrunc status=none
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${package}: the mode of a member could not be set")
    endif()
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
file(REMOVE "${mode_file}")

# SPDX-License-Identifier: GPL-3.0-or-later
# The date every generated file of a build carries (the source package's file times, the
# manual pages, the Debian package), so that two builds of one source give the same bytes:
# SOURCE_DATE_EPOCH when the environment sets it (dpkg-buildpackage does, from
# debian/changelog), else the time of the last commit of the git checkout SOURCE_DIR is, else
# the date of this version's release in the AppStream metadata (the source package, which
# has no history). A SOURCE_DATE_EPOCH that is set but no decimal number of seconds ("abc",
# "-1", "1e9") stops the build with a message, as reproducible builds ask, rather than being
# replaced; an empty one counts as unset.
function(meshfold_source_date_epoch out_var source_dir)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a number of "
        "seconds since 1970 (such as 1700000000): unset it or give one")
    endif()
    set(${out_var} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  find_program(MESHFOLD_GIT git)
  if(MESHFOLD_GIT AND EXISTS "${source_dir}/.git")
    execute_process(COMMAND "${MESHFOLD_GIT}" -C "${source_dir}" log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(${out_var} "${commit_time}" PARENT_SCOPE)
      return()
    endif()
  endif()
  file(READ "${source_dir}/packaging/org.example.meshfold.metainfo.xml" metainfo)
  if(NOT metainfo MATCHES "<release version=\"[^\"]*\" date=\"([0-9]+)-([0-9]+)-([0-9]+)\"")
    message(FATAL_ERROR "no SOURCE_DATE_EPOCH, no git history and no release date in the metainfo")
  endif()
  # Days since 1970-01-01 of a date of the Gregorian calendar (Howard Hinnant's
  # days_from_civil), at midnight UTC.
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  if(month GREATER 2)
    math(EXPR shifted_month "${month} - 3")
  else()
    math(EXPR shifted_month "${month} + 9")
  endif()
  math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR epoch "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
  set(${out_var} "${epoch}" PARENT_SCOPE)
endfunction()

# Turns CHANGELOG.md into the Debian package's changelog, in the format of Debian changelogs
# (deb-changelog(5)), compressed as Debian compresses it: gzip -9n, so that the same
# CHANGELOG.md gives the same bytes.
#
#   cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog.gz -DPACKAGE=cyclonym -DVERSION=1.7
#         -DDATE=2026-12-22 -DMAINTAINER="Name <address>" -DGZIP=/usr/bin/gzip -P this file
#
# CHANGELOG.md holds one section per release, the newest first:
#
#   ## 1.7 (2026-12-22)
#
#   - A change, in one list item; longer items go on over lines indented by two
#     blanks.
#
# Anything before the first release (the title, a paragraph about the file) is left out;
# within a release only list items are allowed. The newest release must be VERSION of DATE,
# so that the package and its changelog cannot disagree.
cmake_minimum_required(VERSION 3.25)
foreach(variable INPUT OUTPUT PACKAGE VERSION DATE MAINTAINER GZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "debian-changelog.cmake: ${variable} is not given")
  endif()
endforeach()

# The day of the week of a date, for the changelog's RFC 5322 dates (Sakamoto's method).
function(week_day year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(rfc5322_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${INPUT}: '${iso}' is not a date of the form YYYY-MM-DD")
  endif()
  set(year "${CMAKE_MATCH_1}")
  set(month "${CMAKE_MATCH_2}")
  set(day "${CMAKE_MATCH_3}")
  # Without leading zeros, as the date shows them.
  string(REGEX REPLACE "^0" "" month "${month}")
  string(REGEX REPLACE "^0" "" day "${day}")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "${INPUT}: '${iso}' is not a date")
  endif()
  week_day(${year} ${month} ${day} weekday)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET months ${index} month_name)
  set(${out} "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# Read as lines; a semicolon would split CMake's lists, so it stands in as another byte.
file(READ "${INPUT}" content)
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(text "")
set(release "")      # the version of the release being read
set(releases 0)
set(items 0)         # list items of that release
set(in_item FALSE)   # a list item may go on over indented lines
set(number 0)

macro(end_release)
  if(NOT release STREQUAL "")
    if(items EQUAL 0)
      message(FATAL_ERROR "${INPUT}: release ${release} lists no changes")
    endif()
    string(APPEND text "\n -- ${MAINTAINER}  ${release_date}\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^## +([^ ]+) +\\(([^)]+)\\) *$")
    end_release()
    set(release "${CMAKE_MATCH_1}")
    set(iso "${CMAKE_MATCH_2}")
    if(releases EQUAL 0 AND (NOT release STREQUAL VERSION OR NOT iso STREQUAL DATE))
      message(FATAL_ERROR "${INPUT}: the newest release is ${release} of ${iso}; the project "
                          "is ${VERSION} of ${DATE}: add its section, or correct the date")
    endif()
    rfc5322_date("${iso}" release_date)
    if(releases GREATER 0)
      string(APPEND text "\n")
    endif()
    string(APPEND text "${PACKAGE} (${release}) unstable; urgency=medium\n\n")
    math(EXPR releases "${releases} + 1")
    set(items 0)
    set(in_item FALSE)
  elseif(release STREQUAL "")
    # The title and the introduction: not part of any release.
  elseif(line MATCHES "^- (.+)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    math(EXPR items "${items} + 1")
    set(in_item TRUE)
  elseif(in_item AND line MATCHES "^  ([^ ].*)$")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^ *$")
    set(in_item FALSE)
  else()
    message(FATAL_ERROR "${INPUT}:${number}: only list items ('- ...') go under a release")
  endif()
endforeach()
end_release()
if(releases EQUAL 0)
  message(FATAL_ERROR "${INPUT}: no release ('## VERSION (YYYY-MM-DD)')")
endif()

# Debian's tools show changelogs on terminals of 80 columns; only the signature lines,
# which cannot be wrapped, may be longer.
string(REPLACE "\n" ";" written "${text}")
foreach(line IN LISTS written)
  string(LENGTH "${line}" length)
  if(length GREATER 80 AND NOT line MATCHES "^ -- ")
    message(FATAL_ERROR "${INPUT}: a line would be ${length} characters in the Debian "
                        "changelog, over 80; wrap it: ${line}")
  endif()
endforeach()

get_filename_component(plain "${OUTPUT}" NAME_WLE)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
string(REPLACE "${semicolon}" ";" text "${text}")
file(WRITE "${folder}/${plain}" "${text}")
execute_process(COMMAND "${GZIP}" -9nf "${folder}/${plain}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${folder}/${plain}")
endif()

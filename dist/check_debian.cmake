# Holds debian/ to the project: the copyright carries LICENSE word for word
# and the newest changelog entry is the project's version.
# cmake -DSOURCE_DIR=<source root> -DVERSION=<project version> -P check_debian.cmake
file(READ ${SOURCE_DIR}/LICENSE license)
file(READ ${SOURCE_DIR}/debian/copyright copyright)

# LICENSE: the title, the copyright line, then the text.
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*)" _ "${license}")
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license_text)
if(NOT copyright MATCHES "\nCopyright: ${holder}\n")
  message(FATAL_ERROR "debian/copyright does not name \"${holder}\" as LICENSE does")
endif()

# debian/copyright: the licence paragraph, each line indented by one space
# and empty lines written as " .".
string(REGEX MATCH "\nLicense: MIT\n( [^\n]*\n)+$" paragraph "${copyright}")
string(REGEX REPLACE "^\nLicense: MIT\n" "" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) " "\\1" paragraph "${paragraph}")
string(STRIP "${paragraph}" paragraph)
if(NOT paragraph STREQUAL license_text)
  message(FATAL_ERROR "the licence in debian/copyright differs from LICENSE:\n${paragraph}")
endif()

file(STRINGS ${SOURCE_DIR}/debian/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^soribe \\(${VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins \"${first}\", not with version ${VERSION}")
endif()

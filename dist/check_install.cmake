# Installs the build into a fresh prefix and compares the files installed
# with the list that players and packagers expect.
# cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DGAMES=<games dir> -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(id io.github.soribe.Soribe)
set(expected
  ${GAMES}/soribe
  ${GAMES}/soribe-engine
  share/applications/${id}.desktop
  share/doc/soribe/changelog.gz
  share/doc/soribe/copyright
  share/man/man6/soribe-engine.6.gz
  share/man/man6/soribe.6.gz
  share/metainfo/${id}.metainfo.xml
  share/mime/packages/${id}.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

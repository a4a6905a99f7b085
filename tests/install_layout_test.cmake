cmake_policy(VERSION 3.25)
# Installs the build into a scratch prefix and checks that a desktop and a distribution would
# find everything: the program, the cue files in the folder the desktop entry starts it in, the
# entry itself, the icon at every theme size, the AppStream metainfo, the manual page, and the
# licence, copyright and changelog; and the teacher's companion with its own entry and manual
# page. The entries and the metainfo go through their validators where those are installed.
set(prefix ${BUILD_DIR}/install-layout-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(doc share/doc/parking-experiment)
set(metainfo share/metainfo/jp.parking_experiment.parking_experiment.metainfo.xml)
set(desktop_entry share/applications/parking-experiment.desktop)
set(theory_entry share/applications/parking-theory.desktop)
set(icons)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/parking-experiment.png)
endforeach()
foreach(path bin/parking-experiment
             ${LIBDIR}/parking-experiment/parking_sound_output.so
             share/parking-experiment/pinpon.wav
             share/parking-experiment/endpinpon.wav
             ${desktop_entry} ${metainfo} ${icons}
             ${MANDIR}/man1/parking-experiment.1.gz
             ${doc}/copyright ${doc}/changelog.Debian.gz
             bin/parking-theory ${theory_entry} ${MANDIR}/man1/parking-theory.1.gz)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS ${prefix}/${desktop_entry} entry)
foreach(expected "Path=${INSTALL_PREFIX}/share/parking-experiment"
                 "Exec=${INSTALL_PREFIX}/bin/parking-experiment"
                 "Icon=parking-experiment"
                 "StartupWMClass=parking-experiment")
  if(NOT expected IN_LIST entry)
    message(FATAL_ERROR "desktop entry lacks ${expected}")
  endif()
endforeach()
# Read whole: list splitting would mangle the brackets of Name[ja].
file(READ ${prefix}/${theory_entry} entry)
foreach(expected "Exec=${INSTALL_PREFIX}/bin/parking-theory"
                 "Name[ja]=どかし回数の理論（先生用）"
                 "Icon=parking-experiment"
                 "StartupWMClass=parking-theory")
  string(FIND "${entry}" "\n${expected}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the companion's desktop entry lacks ${expected}")
  endif()
endforeach()

# A PNG gives its width and height as the first two big-endian words of its IHDR chunk.
foreach(size IN LISTS ICON_SIZES)
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/parking-experiment.png)
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" expected "${expected}")
  string(LENGTH "${expected}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT header STREQUAL "${zeros}${expected}${zeros}${expected}")
    message(FATAL_ERROR "${png} is not ${size} x ${size}: IHDR starts ${header}")
  endif()
endforeach()

# The machine-readable copyright carries the licence of LICENSE word for word.
function(words_from text start out)
  string(FIND "${text}" "${start}" at)
  string(SUBSTRING "${text}" ${at} -1 text)
  string(REGEX REPLACE "\n \\.\n" "\n" text "${text}")
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${SOURCE_DIR}/LICENSE licence)
file(READ ${prefix}/${doc}/copyright copyright)
words_from("${licence}" "Permission is hereby granted" licence_words)
words_from("${copyright}" "Permission is hereby granted" copyright_words)
if(NOT licence_words STREQUAL copyright_words OR NOT copyright MATCHES "\nLicense: MIT\n")
  message(FATAL_ERROR "${doc}/copyright does not carry the MIT licence of LICENSE")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  # It prints hints without failing; a hint counts as a failure here.
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/${desktop_entry}
                          ${prefix}/${theory_entry}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${prefix}/${metainfo}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out MATCHES "Validation was successful\\.\n*$")
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE ${prefix})

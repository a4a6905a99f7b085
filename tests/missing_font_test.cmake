# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Starts both programs once with a font configuration that sees no font at all, and once as
# the machine is: without a Japanese face, standard error must name the package that gives
# one; with one, it must not. Each program opens its window (offscreen) and is ended after a
# few seconds, by when it has long said what it says at start-up.
set(scratch ${BUILD_DIR}/missing-font-test)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/no-fonts ${scratch}/cache ${scratch}/runtime)
file(WRITE ${scratch}/fonts.conf
  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
  "<fontconfig>\n  <dir>${scratch}/no-fonts</dir>\n  <cachedir>${scratch}/cache</cachedir>\n"
  "</fontconfig>\n")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_RUNTIME_DIR} ${scratch}/runtime)
file(CHMOD ${scratch}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(message "fonts-ipafont-gothic")
set(failures 0)
# fonts configuration | program | whether the message is expected
foreach(case "none|${PROGRAM}|1" "none|${THEORY_PROGRAM}|1" "machine|${PROGRAM}|0")
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields fonts program expected)
  if(fonts STREQUAL "none")
    set(ENV{FONTCONFIG_FILE} ${scratch}/fonts.conf)
  else()
    unset(ENV{FONTCONFIG_FILE})
  endif()
  execute_process(COMMAND ${program} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 4)
  string(FIND "${err}" "${message}" at)
  get_filename_component(name ${program} NAME)
  if(expected AND at EQUAL -1)
    message(SEND_ERROR "${name} with no fonts did not name ${message}:\n${err}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT expected AND NOT at EQUAL -1)
    message(SEND_ERROR "${name} with the machine's fonts asked for ${message}:\n${err}")
    math(EXPR failures "${failures} + 1")
  elseif(expected AND NOT err MATCHES "${name}: [^\n]*日本語のフォント[^\n]* / No Japanese font[^\n]*\n")
    message(SEND_ERROR "${name}: the message is not one line in Japanese and English:\n${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})
if(failures)
  message(FATAL_ERROR "${failures} runs gave the wrong answer")
endif()

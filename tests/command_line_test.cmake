# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Runs the program with each command line of the table below and checks its exit status and
# what it printed. --help and --version run with no display at all and the X11 platform asked
# for, so they pass only when they are answered before the window system is opened.

# name | exit status | expected output (regular expression) | platform | arguments
set(cases
  "version|0|^parking-experiment ${VERSION}\n|xcb|--version"
  "short version|0|^parking-experiment ${VERSION}\n|xcb|-v"
  "help|0|Usage: [^\n]*parking-experiment \\[options\\].*--version|xcb|--help"
  "short help|0|Usage: [^\n]*parking-experiment \\[options\\]|xcb|-h"
  "help with Qt's options|0|--version.*-platform|offscreen|--help-all"
  "Qt's own options are left to Qt|0|-platform|offscreen|-platform offscreen --help-all"
  "unknown option|1|Unknown option 'no-such-option'|offscreen|--no-such-option"
  "unknown option after Qt's|1|Unknown option 'bogus'|offscreen|-platform offscreen --bogus")

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name status expected platform arguments)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  set(ENV{QT_QPA_PLATFORM} ${platform})
  execute_process(COMMAND ${PROGRAM} ${arguments}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT result STREQUAL status OR NOT "${out}${err}" MATCHES "${expected}")
    message(SEND_ERROR "${name}: exit status ${result} (expected ${status}), output:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} command lines gave the wrong answer")
endif()

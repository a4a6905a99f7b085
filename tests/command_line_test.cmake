# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
cmake_policy(VERSION 3.25)
# Runs the program and its companion with each command line of the tables below and checks
# the exit status and what was printed. Every case runs with no display at all, most with the
# X11 platform asked for, so options pass only when they are answered before the window system
# is opened, and a window that cannot open must say so in one line rather than abort.

# The one line that says no window can open, in Japanese and in English.
set(no_display "^[^\n]*: 画面[^\n]*に接続できない[^\n]* / cannot connect to a display[^\n]*\n$")

# name | exit status | expected output (regular expression) | platform | arguments
set(experiment_cases
  "version|0|^parking-experiment ${VERSION}\n|xcb|--version"
  "short version|0|^parking-experiment ${VERSION}\n|xcb|-v"
  "help|0|Usage: [^\n]*parking-experiment \\[options\\].*--version|xcb|--help"
  "short help|0|Usage: [^\n]*parking-experiment \\[options\\]|xcb|-h"
  "help with Qt's options|0|--version.*-platform|offscreen|--help-all"
  "Qt's own options are left to Qt|0|-platform|offscreen|-platform offscreen --help-all"
  "unknown option|1|Unknown option 'no-such-option'|offscreen|--no-such-option"
  "unknown option after Qt's|1|Unknown option 'bogus'|offscreen|-platform offscreen --bogus"
  "unknown option, no display|1|^parking-experiment: Unknown option 'bogus'|xcb|--bogus"
  "help with Qt's options, no display|0|--version.*-platform|xcb|--help-all"
  "help with Qt's options, X11 asked for|0|--version.*-platform|offscreen|-platform xcb --help-all"
  "Qt's options are words, not runs of letters|1|${no_display}|xcb|-stylesheet x.qss -reverse"
  "an option of X11 only, off X11|1|Unknown option 'display'|offscreen|-display :5"
  "stray argument|1|^parking-experiment: Unexpected argument 'lesson'|offscreen|lesson"
  "stray argument after Qt's option|1|Unexpected argument 'x'|offscreen|-platform offscreen x"
  "no display|1|${no_display}|xcb|"
  "no display, Wayland asked for|1|${no_display}|wayland|"
  "no display, X11 asked on the command line|1|${no_display}|offscreen|-platform xcb"
  "a platform Qt does not have|1|${no_display}|offscreen|-platform no-such-platform"
  "help tells of the scale|0|--scale <factor>[^\n]* 1 to 4.*QT_SCALE_FACTOR|xcb|--help"
  "a scale with no display|1|${no_display}|xcb|--scale 1.5"
  "a scale above four|1|^parking-experiment: --scale takes a number from 1 to 4[^\n]*'4.5'|xcb|--scale 4.5"
  "a scale below one|1|--scale takes a number from 1 to 4[^\n]*'0.5'|offscreen|--scale 0.5"
  "a scale that is no number|1|--scale takes a number from 1 to 4[^\n]*'big'|offscreen|--scale big"
  "a scale with a decimal comma|1|--scale takes a number from 1 to 4[^\n]*'1,5'|offscreen|--scale 1,5"
  "a scale without its number|1|Missing value after '--scale'|offscreen|--scale")
set(theory_cases
  "window without a display|1|${no_display}|xcb|"
  "window without a display, Wayland asked for|1|${no_display}|wayland|"
  "tables need no display|0|^policy,moves,probability\n|xcb|--rolls 1 --csv"
  "bad option keeps its own status|2|--bogus|xcb|--bogus")

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{XDG_SESSION_TYPE})
set(failures 0)
foreach(case IN LISTS experiment_cases theory_cases)
  set(program ${PROGRAM})
  if(case IN_LIST theory_cases)
    set(program ${THEORY_PROGRAM})
  endif()
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields name status expected platform arguments)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  set(ENV{QT_QPA_PLATFORM} "${platform}")
  execute_process(COMMAND ${program} ${arguments}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT result STREQUAL status OR NOT "${out}${err}" MATCHES "${expected}")
    message(SEND_ERROR "${name}: exit status ${result} (expected ${status}), output:\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} command lines gave the wrong answer")
endif()

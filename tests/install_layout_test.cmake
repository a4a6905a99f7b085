cmake_policy(VERSION 3.25)
# Installs the build into a scratch prefix and checks that a desktop would find everything:
# the program, the cue files in the folder the desktop entry starts it in, and the icon; and
# the teacher's companion with its own entry.
set(prefix ${BUILD_DIR}/install-layout-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/parking_experiment
             ${LIBDIR}/parking-experiment/parking_sound_output.so
             share/parking-experiment/pinpon.wav
             share/parking-experiment/endpinpon.wav
             share/applications/parking-experiment.desktop
             share/icons/hicolor/32x32/apps/parking-experiment.png
             bin/parking-theory
             share/applications/parking-theory.desktop)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS ${prefix}/share/applications/parking-experiment.desktop entry)
foreach(expected "Path=${INSTALL_PREFIX}/share/parking-experiment"
                 "Exec=${INSTALL_PREFIX}/bin/parking_experiment"
                 "Icon=parking-experiment")
  if(NOT expected IN_LIST entry)
    message(FATAL_ERROR "desktop entry lacks ${expected}")
  endif()
endforeach()
# Read whole: list splitting would mangle the brackets of Name[ja].
file(READ ${prefix}/share/applications/parking-theory.desktop entry)
foreach(expected "Exec=${INSTALL_PREFIX}/bin/parking-theory"
                 "Name[ja]=どかし回数の理論（先生用）"
                 "Icon=parking-experiment")
  string(FIND "${entry}" "\n${expected}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "companion's desktop entry lacks ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})

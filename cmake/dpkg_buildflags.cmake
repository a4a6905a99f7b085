# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT

# Compiles and links with the flags of a Debian package build, as dpkg-buildflags gives them,
# with every hardening feature on: fortified functions, stack protector, full RELRO with
# immediate binding, and position-independent executables. The optimisation level then comes
# from dpkg-buildflags as well (DEB_BUILD_OPTIONS=noopt and the like apply), so the build
# type only adds -DNDEBUG. Options already in DEB_BUILD_MAINT_OPTIONS come after ours and win.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}")
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source root, which the flags map to "." in debugging information.
  execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${dpkg_LDFLAGS}")
endforeach()
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
message(STATUS "dpkg-buildflags: ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} ${dpkg_LDFLAGS}")

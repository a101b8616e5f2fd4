# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Read by cpack once for each package it builds: each package installs the `program` component and
# its own one (see CMakeLists.txt), other package kinds everything.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 quivolex_build_dir)
list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 quivolex_project)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(quivolex_components program debian)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(quivolex_components program rpm)
else()
  set(quivolex_components ALL)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS quivolex_components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${quivolex_build_dir}" "${quivolex_project}" "${component}" "/")
endforeach()

# The time of every file in the packages, and of the RPM's build: the caller's SOURCE_DATE_EPOCH,
# or the one the build tree was configured with (CMakeLists.txt).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_QUIVOLEX_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_QUIVOLEX_SOURCE_DATE_EPOCH}")
endif()

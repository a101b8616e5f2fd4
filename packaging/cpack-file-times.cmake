# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Run by cpack once the files of a package are staged, before it packs them: every staged file and
# directory takes the time SOURCE_DATE_EPOCH (cpack-project-config.cmake sets it), so the package
# holds the same times whenever the sources were checked out. (rpmbuild only lowers later times to
# SOURCE_DATE_EPOCH; CPack's Debian archives set every time themselves.)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  if(staged)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()

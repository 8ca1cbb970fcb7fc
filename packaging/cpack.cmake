# The packages: the Debian package on Linux, the ZIP on Windows, and on both the source package
# that builds and tests everything (and that the LGPL's offer to relink points to).
set(CPACK_PACKAGE_NAME meshfold)
set(CPACK_PACKAGE_VERSION ${MESHFOLD_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR ${MESHFOLD_COMPANY})
set(CPACK_PACKAGE_CONTACT "${MESHFOLD_COMPANY} <${MESHFOLD_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "condense Wavefront OBJ models into one group")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The debugging symbols would triple the size of the programs.
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # The ZIP, and (External, packaging/windows.cmake) the installer and the source ZIP.
  set(CPACK_GENERATOR ZIP External)
  set(CPACK_PACKAGE_FILE_NAME meshfold-${MESHFOLD_VERSION_TEXT}-win32)
  # The ZIP unpacks its files where it is unpacked; the source package keeps its top folder.
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_per_generator.cmake)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MESHFOLD_COMPANY} <${MESHFOLD_CONTACT}>")
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The dependencies are those of the libraries the programs are linked with (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The summary above is the synopsis; this is the extended description under it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Meshfold II condenses a Wavefront OBJ model with many groups into one group
named Main, so that a game which accepts only a few parent objects can load
it. The window shows the condensed text beside a summary and writes it over
the model safely: the new file is written beside the old one, flushed and
renamed over it, so a failure never leaves a half-written model.
.
meshfold-cli does the same from the command line, for batch work and
scripts, in constant memory whatever the size of the model.")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME meshfold-${MESHFOLD_VERSION_TEXT}-source)
# Everything the repository holds but its history, build trees and what tools leave behind.
set(CPACK_SOURCE_IGNORE_FILES
  "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/_CPack_Packages/" "/\\\\.cache/" "/\\\\.vscode/"
  "/\\\\.idea/" "~$" "\\\\.swp$" "/compile_commands\\\\.json$")
include(CPack)

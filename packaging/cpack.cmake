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
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL cli window)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MESHFOLD_COMPANY} <${MESHFOLD_CONTACT}>")
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MESHFOLD_HOMEPAGE})
  # The dependencies are those of the libraries the programs are linked with (dpkg-shlibdeps):
  # Qt Core alone for meshfold-cli.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_CLI_PACKAGE_NAME meshfold-cli)
  set(CPACK_DEBIAN_CLI_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME meshfold)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "meshfold-cli (= ${MESHFOLD_VERSION_TEXT})")
  # The programs carry their own translations; Qt's, for the standard buttons, are the system's.
  set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS qt6-translations-l10n)
  # Each package's summary is the first line of its description, the rest the extended
  # description under it (CPackProjectConfig.cmake keeps CPack from putting a shared summary
  # above them).
  set(CPACK_DEBIAN_CLI_DESCRIPTION "condense Wavefront OBJ models into one group (command line)
meshfold-cli condenses a Wavefront OBJ model with many groups into one group
named Main, so that a game which accepts only a few parent objects can load
it: in place, to another file or from standard input to standard output, for
batch work and scripts, in constant memory whatever the size of the model.
.
A model is replaced with a new file written beside it, flushed and renamed
over it; a model with hard links is written in place, guarded by a kept copy
of its content.")
  set(CPACK_DEBIAN_WINDOW_DESCRIPTION "condense Wavefront OBJ models into one group
Meshfold II condenses a Wavefront OBJ model with many groups into one group
named Main, so that a game which accepts only a few parent objects can load
it. Its window browses to a model, shows the condensed text beside a summary
and a preview of the parts a reader makes, and writes it over the model
safely.
.
The command-line tool is in the package meshfold-cli.")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Two packages of one source are the same bytes: CPack dates their files by
  # SOURCE_DATE_EPOCH, which this sets when the environment does not.
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cpack_project.cmake.in
    ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
endif()

# The source package is made from the tracked files alone (source_package.cmake), not by
# CPack, whose source generator packs whatever lies in the tree and matches its ignore
# patterns against absolute paths. CPack's own configuration for it goes under another name,
# so that CMake makes no package_source target of its own.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceConfig-unused.cmake)
file(REMOVE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
include(CPack)

set(MESHFOLD_SOURCE_PACKAGE ${CMAKE_BINARY_DIR}/meshfold-${MESHFOLD_VERSION_TEXT}-source.tar.gz)
add_custom_target(package_source
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${MESHFOLD_SOURCE_PACKAGE}
    -DTOP=meshfold-${MESHFOLD_VERSION_TEXT} -P ${CMAKE_CURRENT_SOURCE_DIR}/source_package.cmake
  COMMENT "Making the source package from the tracked files"
  VERBATIM USES_TERMINAL)

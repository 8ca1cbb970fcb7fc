# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop application's files in their standard places: the programs, the desktop entry, the
# icon in the theme's sizes, the AppStream metadata, the manual pages, the shell completion and
# the README with its pages.
set(MESHFOLD_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_files)
foreach(size IN LISTS MESHFOLD_ICON_SIZES)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/meshfold.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND meshfold_icon_export ${png} ${size}
    DEPENDS meshfold_icon_export
    COMMENT "Writing the program icon as ${size} x ${size} PNG"
    VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(svg ${CMAKE_CURRENT_BINARY_DIR}/icons/scalable/meshfold.svg)
add_custom_command(OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/scalable
  COMMAND meshfold_icon_export ${svg}
  DEPENDS meshfold_icon_export
  COMMENT "Writing the program icon as SVG"
  VERBATIM)
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The command line's page is written from its --help text; both pages go compressed, without
# a time stamp in the gzip header, so the package is the same at every build.
add_executable(meshfold_cli_man_page cli_man_page.cpp)
target_link_libraries(meshfold_cli_man_page PRIVATE meshfold_cli_lib meshfold_warnings)
set_target_properties(meshfold_cli_man_page PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
set(cli_page ${CMAKE_CURRENT_BINARY_DIR}/meshfold-cli.1)
add_custom_command(OUTPUT ${cli_page}
  COMMAND meshfold_cli_man_page ${cli_page} ${MESHFOLD_SOURCE_DATE}
  DEPENDS meshfold_cli_man_page
  COMMENT "Writing the manual page of meshfold-cli from its help"
  VERBATIM)
set(window_page ${CMAKE_CURRENT_BINARY_DIR}/meshfold.1)
configure_file(meshfold.1.in ${window_page} @ONLY)
set(compressed)
foreach(source ${cli_page} ${window_page} ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${gz}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(meshfold_desktop_files ALL DEPENDS ${icon_files} ${svg} ${cli_page} ${compressed})

# Two packages: meshfold-cli (the command line, Qt Core alone) and meshfold (the window, which
# needs it). Every rule without a component is the window's (CMAKE_INSTALL_DEFAULT_COMPONENT_NAME).
set(gz_dir ${CMAKE_CURRENT_BINARY_DIR}/gz)
install(TARGETS meshfold-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
install(FILES ${gz_dir}/meshfold-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES meshfold-cli.bash-completion RENAME meshfold-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT cli)

install(TARGETS meshfold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${gz_dir}/meshfold.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The desktop entry is named by the AppStream id, as software centres match the two.
install(FILES org.example.meshfold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The model type the desktop entry names, for a system whose shared-mime-info has none (older
# than 2.2; update-mime-database takes it in). Debian 12's has model/obj for *.obj, so the
# Debian packages leave this out (a component of its own, outside CPACK_COMPONENTS_ALL; see
# debian/not-installed) rather than repeat it.
install(FILES meshfold-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME meshfold.xml
  COMPONENT mime)
install(FILES org.example.meshfold.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Where the package of the window, by its name, keeps its documentation: the README with the
# pictures and the pages it links to (the manual among them).
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/meshfold)
file(GLOB readme_pictures ${PROJECT_SOURCE_DIR}/docs/*.png)
file(GLOB readme_pages ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${readme_pictures} ${readme_pages}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/meshfold/docs)

# The copyright and the changelog in Debian's forms belong to a distribution's packaging
# (packaging/debian/ is one): only the project's own Debian packages (cpack) carry them, as
# each package's own. A plain install (cmake --install, make install) leaves them out.
foreach(component cli window)
  set(package meshfold)
  if(component STREQUAL "cli")
    set(package meshfold-cli)
  endif()
  install(FILES debian/copyright ${gz_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

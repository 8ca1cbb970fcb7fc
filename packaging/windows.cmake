# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs: the icon, the version record and the manifest inside each program file,
# and the ZIP a user unpacks anywhere.
add_custom_command(OUTPUT ${MESHFOLD_ICO}
  COMMAND meshfold_icon_export ${MESHFOLD_ICO}
  DEPENDS meshfold_icon_export
  COMMENT "Writing the program icon as ICO"
  VERBATIM)
add_custom_target(meshfold_icon_ico DEPENDS ${MESHFOLD_ICO})
foreach(program meshfold meshfold-cli)
  if(TARGET ${program})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    set_source_files_properties(${rc} PROPERTIES
      OBJECT_DEPENDS "${MESHFOLD_ICO};${CMAKE_CURRENT_BINARY_DIR}/${program}.manifest")
    target_sources(${program} PRIVATE ${rc})
    add_dependencies(${program} meshfold_icon_ico)
  endif()
endforeach()

# Text files as Notepad of every Windows 10 shows them: CR LF line ends and a .txt name.
function(meshfold_windows_text source destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zip/${destination} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zip/${destination} DESTINATION .)
endfunction()

configure_file(README-windows.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
foreach(program meshfold meshfold-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
meshfold_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
meshfold_windows_text(${CMAKE_CURRENT_SOURCE_DIR}/LGPL-3.txt LICENSE-LGPL-3.txt)
meshfold_windows_text(${CMAKE_CURRENT_SOURCE_DIR}/THIRD-PARTY-NOTICES.txt THIRD-PARTY-NOTICES.txt)
# The sample models, byte for byte, so the window has something to open.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)

# The installer and the source ZIP, made by CPack's External generator from the files of the ZIP
# (packaging/windows/installer.cmake): `cmake --build DIR --target package` makes all three.
find_program(MESHFOLD_MAKENSIS makensis)
if(NOT MESHFOLD_MAKENSIS)
  message(FATAL_ERROR "No makensis to make the Windows installer: install Debian's nsis")
endif()
set(CPACK_MESHFOLD_MAKENSIS ${MESHFOLD_MAKENSIS})
set(CPACK_MESHFOLD_NSI_TEMPLATE ${CMAKE_CURRENT_SOURCE_DIR}/windows/meshfold.nsi.in)
set(CPACK_MESHFOLD_BUILDING_TEMPLATE ${CMAKE_CURRENT_SOURCE_DIR}/windows/BUILDING.txt.in)
set(CPACK_MESHFOLD_ICO ${MESHFOLD_ICO})
set(CPACK_MESHFOLD_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_MESHFOLD_SOURCE_PACKAGE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/source_package.cmake)
set(CPACK_MESHFOLD_PRODUCT_NAME ${MESHFOLD_PRODUCT_NAME})
set(CPACK_MESHFOLD_VERSION_TEXT ${MESHFOLD_VERSION_TEXT})
set(CPACK_MESHFOLD_VERSION_DOTS ${MESHFOLD_VERSION_DOTS})
set(CPACK_MESHFOLD_COMPANY ${MESHFOLD_COMPANY})
set(CPACK_MESHFOLD_COPYRIGHT ${MESHFOLD_COPYRIGHT})
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.cmake)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)

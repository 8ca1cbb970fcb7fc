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

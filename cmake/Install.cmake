# Installed layout (prefix /usr in the Debian package):
#   lib/quorvane/            quorvane, quorvane-cli, res/, templates/, lang/, help/
#   bin/quorvane             -> ../lib/quorvane/quorvane       (symbolic links: the programs
#   bin/quorvane-cli         -> ../lib/quorvane/quorvane-cli    find lib/quorvane/ through them)
#   share/applications/      desktop entry
#   share/metainfo/          AppStream metadata
#   share/mime/packages/     the project file type
#   share/icons/hicolor/     application and file type icons
#   share/doc/quorvane/      copyright
# Only the two programs are installed: tests, benchmarks and fuzzers are not.
set(QUORVANE_INSTALL_DIR lib/quorvane)

if(TARGET quorvane)
  install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_INSTALL_DIR})
endif()
install(TARGETS quorvane-cli RUNTIME DESTINATION ${QUORVANE_INSTALL_DIR})

# The same folders the build copies beside the executables (cmake/Resources.cmake),
# with the same development-only files left out (cmake/CopyTree.cmake).
function(quorvane_install_tree source destination)
  install(DIRECTORY DESTINATION ${QUORVANE_INSTALL_DIR}/${destination})
  if(EXISTS ${CMAKE_SOURCE_DIR}/${source})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/${source}/ DESTINATION ${QUORVANE_INSTALL_DIR}/${destination}
      REGEX "/(node_modules|tests?)(/|$)" EXCLUDE
      REGEX "/(package(-lock)?\\.json|README\\.md)$" EXCLUDE)
  endif()
endfunction()
quorvane_install_tree(runtime res)
quorvane_install_tree(templates templates)
quorvane_install_tree(lang lang)
quorvane_install_tree(help help)

# Relative links, so the package works under any prefix.
set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links})
foreach(program quorvane quorvane-cli)
  file(CREATE_LINK ../${QUORVANE_INSTALL_DIR}/${program} ${links}/${program} SYMBOLIC)
  install(FILES ${links}/${program} DESTINATION bin)
endforeach()

# Desktop integration.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QUORVANE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${QUORVANE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${QUORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quorvane-mime.xml DESTINATION share/mime/packages RENAME quorvane.xml)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/quorvane RENAME copyright)

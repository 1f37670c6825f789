# Copies runtime/, templates/, lang/ and help/ beside the executables:
#   bin/res/       menu.js and its images; minified/menu.js, the copy that
#                  publishing puts on web sites under the name menu.js
#   bin/templates/ template projects
#   bin/lang/      language files
#   bin/help/      the user guide
add_custom_target(quorvane_resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_OUTPUT_DIR}/res
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_OUTPUT_DIR}/templates
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVANE_OUTPUT_DIR}/lang
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/runtime -DDST=${QUORVANE_OUTPUT_DIR}/res
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyTree.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/templates -DDST=${QUORVANE_OUTPUT_DIR}/templates
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyTree.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/lang -DDST=${QUORVANE_OUTPUT_DIR}/lang
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyTree.cmake
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/help -DDST=${QUORVANE_OUTPUT_DIR}/help
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyTree.cmake
  COMMENT "Copying run-time, templates, language files and the guide beside the executables"
  VERBATIM)

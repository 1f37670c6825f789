# Copies the shipped files of SRC into DST, leaving out development-only files
# (tests, node packages, package manifests) that are not part of an installation.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "(^|/)(node_modules|tests?)/" OR f MATCHES "(^|/)(package(-lock)?\\.json|README\\.md)$")
    continue()
  endif()
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()

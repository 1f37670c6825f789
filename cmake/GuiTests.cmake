# Registers each listed test file of the calling folder as one Qt Test
# program and one CTest test named <suite>.<file>, run without a display and
# with Qt WebEngine's sandbox off (the tests run as root in CI).
#   quorvane_add_gui_tests(SUITE App PREFIX app_ SUPPORT quorvane_app_test_support
#                          TESTS a_test.cpp b_test.cpp [EXTRA_ENV "NAME=value;..."])
function(quorvane_add_gui_tests)
  cmake_parse_arguments(ARG "" "SUITE;PREFIX;SUPPORT;EXTRA_ENV" "TESTS" ${ARGN})
  set(env "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox")
  if(ARG_EXTRA_ENV)
    list(APPEND env ${ARG_EXTRA_ENV})
  endif()
  foreach(src IN LISTS ARG_TESTS)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${ARG_PREFIX}${name} ${src})
    set_target_properties(${ARG_PREFIX}${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${ARG_PREFIX}${name} PRIVATE ${ARG_SUPPORT} quorvane_flags)
    add_dependencies(${ARG_PREFIX}${name} quorvane_resources)
    add_test(NAME ${ARG_SUITE}.${name} COMMAND ${ARG_PREFIX}${name})
    set_tests_properties(${ARG_SUITE}.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${env}")
  endforeach()
endfunction()

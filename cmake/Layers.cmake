# One static library per layer, made of every source under the layer's folder.
# Includes are written from the repository root: #include "engine/core/Debug.h".
function(precinct_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY PRECINCT_LAYERS ${name})
endfunction()

# Types register themselves from static objects in their own .cpp files, which nothing else may
# reference; link every layer whole into an executable so the linker keeps them.
function(precinct_link_layers_whole target)
  get_property(layers GLOBAL PROPERTY PRECINCT_LAYERS)
  foreach(layer ${layers})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# One GoogleTest executable per layer, made of every test source under the folder. A WINDOW suite
# opens windows: each of its tests runs on its own virtual X server (scripts/with-xvfb.sh), and is
# reported as skipped on a machine without Xvfb. EXCLUDE names subfolders that are not part of it
# (the suite's shared helpers, a second program).
function(precinct_add_test_suite name)
  cmake_parse_arguments(ARG "WINDOW" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT sources)
    return()  # a layer with no tests yet
  endif()
  add_executable(${name} ${sources})
  # test_support first: it needs engine, and a layer named twice on a whole-archive link line clashes.
  # It also holds main, with the listener that resets the process state around each test.
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  precinct_link_layers_whole(${name})
  set(properties ENVIRONMENT "PRECINCT_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(ARG_WINDOW)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh)
    list(APPEND properties SKIP_RETURN_CODE 77 LABELS window)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

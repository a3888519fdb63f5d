# gb_library(NAME gb_engine_core SOURCES ... DEPS ...)
# The library of one folder of src/; its headers are included as "engine/core/Log.h". A library
# sees its own folder and those of the libraries it links (DEPS, and theirs in turn): its include
# path is a folder of its own under the build tree that holds a link to its source folder only,
# so including an area it does not link fails to build. Without SOURCES it is header-only.
# scripts/check_layers.py (run by CTest) further holds every include to the direct DEPS and
# refuses cycles between areas.
function(gb_library)
  cmake_parse_arguments(GB "" "NAME" "SOURCES;DEPS" ${ARGN})
  file(RELATIVE_PATH area ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${GB_NAME})
  file(MAKE_DIRECTORY ${root}/${area})
  # The top folder (src/game) holds other areas: link its own headers one by one.
  file(GLOB headers CONFIGURE_DEPENDS LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(file ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${area}/${file} SYMBOLIC)
  endforeach()
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder IN LISTS folders)
    # Sub-folders without a CMakeLists.txt of their own (physics/bullet, configs/sdk) belong here.
    if(IS_DIRECTORY ${folder} AND NOT EXISTS ${folder}/CMakeLists.txt)
      get_filename_component(name ${folder} NAME)
      file(CREATE_LINK ${folder} ${root}/${area}/${name} SYMBOLIC)
    endif()
  endforeach()
  if(GB_SOURCES)
    add_library(${GB_NAME} STATIC ${GB_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${GB_NAME} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${GB_NAME} ${scope} ${root})
  target_link_libraries(${GB_NAME} ${scope} ${GB_DEPS})
endfunction()

# gb_test(NAME test_engine_core SOURCES ... DEPS ...)
# One GoogleTest executable per area, registered with CTest test by test.
function(gb_test)
  cmake_parse_arguments(GB "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${GB_NAME} ${GB_SOURCES})
  target_include_directories(${GB_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${GB_NAME} PRIVATE ${GB_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${GB_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GB_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

# gb_library(NAME gb_engine_core SOURCES ... DEPS ...)
# A static library for one folder of src/; headers are included as "engine/core/Log.h".
function(gb_library)
  cmake_parse_arguments(GB "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${GB_NAME} STATIC ${GB_SOURCES})
  target_include_directories(${GB_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${GB_NAME} PUBLIC ${GB_DEPS})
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

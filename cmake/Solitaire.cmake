# Helpers shared by the folders' CMake files. Each folder is one library built from the sources
# found in it, so that adding a file needs no list edit.

# solitaire_library(NAME DIR [DEPS ...]): a static library of DIR/*.cpp with the project root on the
# include path.
function(solitaire_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)  # headers only, or not written yet
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()

# solitaire_test(NAME DIR [DEPS ...]): one GoogleTest executable of DIR/*.cpp, registered with CTest;
# nothing when the tests are not built (BUILD_TESTING off).
function(solitaire_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources OR NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SOLITAIRE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SOLITAIRE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    SOLITAIRE_GENERATED_RES="${SOLITAIRE_GENERATED_RES}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

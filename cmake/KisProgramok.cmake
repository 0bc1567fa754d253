# Project-wide helpers: every target gets the same warnings and, in the test build, the sanitizers.

function(kp_add_present_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

function(kp_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  # Narrowing inside braces is an error under clang: gcc must stop at it too.
  target_compile_options(${target} PRIVATE -Werror=narrowing)
  if(KP_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# kp_add_library(name [STATIC] SOURCES ... ) is add_library + defaults; link with target_link_libraries.
function(kp_add_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  kp_target_defaults(${name})
endfunction()

function(kp_add_executable name)
  qt_add_executable(${name} WIN32 ${ARGN})
  kp_target_defaults(${name})
endfunction()

# kp_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT])
# QT: the test gets a QApplication on the offscreen platform (testsupport's main);
# otherwise plain gtest_main.
function(kp_add_test name)
  if(NOT KP_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  kp_target_defaults(${name})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} testsupport_main)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# kp_add_benchmark(name SOURCES ... LIBS ...)
function(kp_add_benchmark name)
  if(NOT KP_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  kp_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/benchmarks")
endfunction()

# The help pages of a program: every .html file of the given folders goes beside the program, and
# <VAR>_SUGO_MAPPA lists the folders for installing.
function(kp_sugo_oldalak target var)
  set(oldalak)
  foreach(mappa IN LISTS ARGN)
    file(GLOB html CONFIGURE_DEPENDS "${mappa}/*.html")
    list(APPEND oldalak ${html})
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:${target}>/sugo"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${oldalak} "$<TARGET_FILE_DIR:${target}>/sugo"
    VERBATIM)
  set(${var}_SUGO_MAPPA "${ARGN}" CACHE INTERNAL "")
endfunction()

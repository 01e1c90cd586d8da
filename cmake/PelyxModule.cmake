# Declares the modules of the tree.
#
# pelyx_module(<name>
#   [NAMESPACE_ALIAS <alias>]          extra alias, e.g. Pelyx::fnd
#   [DEPENDS <target>...]              modules and libraries it links publicly
#   [PRIVATE_DEPENDS <target>...]      libraries it links privately (Qt, ICU, ...)
#   [TEST_DEPENDS <target>...]         extra libraries for its test executable
#   [FOLDERS <folder>...]              take the sources of these sub-folders only ("." for the
#                                      folder's own files), for modules sharing one folder
#   [HEADER_ONLY])
#
# Sources are every .cpp below the module folder except tests/ and sub-folders that hold a
# CMakeLists.txt of their own (those are modules of their own, added by this folder's
# CMakeLists with add_subdirectory); tests are every .cpp in tests/ (not tests/data/), built
# into <name>_tests and registered with CTest as one test per module. Where several modules
# share a folder (the view layer's sub-layers), each names its FOLDERS and builds no tests: the
# folder's tests/ belong to the one declared without FOLDERS, usually the aggregate of them all. Sources and tests load
# a precompiled header shared across the tree (pelyx_precompile_headers): most of a file's
# compile time is otherwise spent parsing the same headers again.
# Includes spell the module from the repository root: "Platform/UI/View.h",
# "DODivadThemes/PelyxTheme.h".
#
# Every test executable (and benchmark) also links the test support declared before it with
# pelyx_test_support (the view layer's test host): tests get it without asking, and production
# libraries never link it.

# Unity builds: a target's sources compile in batches of a few files each, one compiler run per
# batch, so the headers every file includes are parsed once a batch instead of once a file. Keep
# the batches small enough that an edit recompiles only a handful of files; turn it off to
# compile file by file (-DPELYX_UNITY=OFF), e.g. when checking that a file includes what it uses.
option(PELYX_UNITY "Compile each module's sources in batches (unity build)" ON)
set(PELYX_UNITY_BATCH 8 CACHE STRING "Sources per unity batch of a library")
set(PELYX_UNITY_TEST_BATCH 6 CACHE STRING "Sources per unity batch of a test executable")

# The longest a test program may run before CTest stops it as hung. The sanitizers slow a run
# three to four times over: the studio's views and its walk through every screen then take ten
# to fifteen minutes each, and twice that on a machine busy with other builds.
if(PELYX_SANITIZE)
  set(PELYX_TEST_TIMEOUT 3600)
else()
  set(PELYX_TEST_TIMEOUT 600)
endif()

set(PELYX_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

function(pelyx_apply_common target)
  target_compile_options(${target} PRIVATE ${PELYX_WARNINGS})
  if(PELYX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # g++ takes values moved through inlined variants for uninitialised reads under the
    # sanitizers' instrumentation; the warning says nothing about the code there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
    # Clang 14 cannot assemble the function-type checks of some inline functions ("Cannot
    # represent a difference across sections"); every other check stays.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
      target_link_options(${target} PRIVATE -fno-sanitize=function)
    endif()
  endif()
endfunction()

# A test file is optimised less than the code it tests: the libraries keep the build's level, and
# a test unit otherwise spends most of its compile time optimising the views and matchers it runs
# once (-O1 compiles it in about 60 % of the time of -O3). Debug builds keep their own level.
function(pelyx_optimize_as_test target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endfunction()

# Precompiled headers are shared: every unit of one kind (a library's source, a test file) loads the
# same precompiled header, built once for the whole tree rather than once per target, which costs
# both compile time and ~100 MB of disk a target. The compiler takes a precompiled header only
# when position-independent code is set alike, so the libraries and tests built on Qt (which asks
# for -fPIC) share a second one. Definitions may differ: nothing in these headers tests them.
#
# kind: STD (the standard headers), VIEWS (those and the view layer's common headers) or TESTS
# (those, GoogleTest and the test host with the headers the test files share).
function(_pelyx_pch_owner out kind pic)
  set(_headers <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
               <string> <string_view> <utility> <variant> <vector>)
  if(kind STREQUAL "VIEWS" OR kind STREQUAL "TESTS")
    list(APPEND _headers
         "\"Platform/UI/Component.h\"" "\"Platform/UI/View.h\"" "\"Platform/UI/Environment.h\""
         "\"Platform/UI/EnvironmentKeys.h\"" "\"Platform/UI/Binding.h\"" "\"Platform/UI/Context.h\""
         "\"Platform/UI/State.h\"" "\"Platform/UI/Color.h\"" "\"Platform/UI/ShapeStyle.h\""
         "\"Platform/UI/Shape.h\"" "\"Platform/UI/Text.h\"" "\"Platform/UI/Stacks.h\"")
  endif()
  if(kind STREQUAL "TESTS")
    list(PREPEND _headers <gtest/gtest.h> <gmock/gmock.h>)
    list(APPEND _headers "\"Platform/UI/UI.h\"" "\"Platform/UI/Testing/TestHost.h\""
         "\"Platform/UI/Video/MediaPlayer.h\"" "\"DODivadThemes/PelyxTheme.h\""
         "\"PelyxStudioKit/Catalog/ComponentDescriptor.h\"")
  endif()
  string(TOLOWER "pelyx_pch_${kind}" _owner)
  if(pic)
    string(APPEND _owner "_pic")
  endif()
  if(NOT TARGET ${_owner})
    set(_unit "${PROJECT_BINARY_DIR}/pch/${_owner}.cpp")
    file(CONFIGURE OUTPUT "${_unit}" CONTENT "// Holds the shared precompiled header ${_owner}.\n")
    add_library(${_owner} OBJECT "${_unit}")
    target_include_directories(${_owner} PRIVATE "${PROJECT_SOURCE_DIR}")
    set_target_properties(${_owner} PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
    if(kind STREQUAL "TESTS")
      target_link_libraries(${_owner} PRIVATE GTest::gtest GTest::gmock)
      pelyx_optimize_as_test(${_owner})
    endif()
    pelyx_apply_common(${_owner})
    target_precompile_headers(${_owner} PRIVATE ${_headers})
    set_target_properties(${_owner} PROPERTIES CXX_COMPILER_LAUNCHER
                          "${PROJECT_SOURCE_DIR}/cmake/fresh-pch.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
  set(${out} ${_owner} PARENT_SCOPE)
endfunction()

# Gives `target` the shared precompiled header of `kind` (see above); PIC when it is built on Qt.
function(pelyx_precompile_headers target kind)
  cmake_parse_arguments(PPH "PIC" "" "" ${ARGN})
  _pelyx_pch_owner(_owner ${kind} ${PPH_PIC})
  target_precompile_headers(${target} REUSE_FROM ${_owner})
  if(kind STREQUAL "TESTS")
    pelyx_optimize_as_test(${target})
  endif()
endfunction()

# Builds `target` in unity batches of `batch` sources when PELYX_UNITY is on.
function(pelyx_unity target batch)
  if(PELYX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# Builds `target` in `count` unity batches whose sizes differ by one source at most, in the order of
# its sources (those it lends itself and those the libraries it links lend it), when PELYX_UNITY is
# on. For a target whose sources do not divide well by a batch size: 17 sources in batches of 4 make
# a fifth of one source, which parses the headers it shares once more for itself.
function(pelyx_unity_batches target count)
  if(NOT PELYX_UNITY)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_folder ${target} SOURCE_DIR)
  get_target_property(_links ${target} LINK_LIBRARIES)
  foreach(_link ${_links})
    if(TARGET ${_link})
      get_target_property(_lent ${_link} INTERFACE_SOURCES)
      if(_lent)
        list(APPEND _sources ${_lent})
      endif()
    endif()
  endforeach()
  set(_batched "")
  foreach(_source ${_sources})
    if(NOT IS_ABSOLUTE "${_source}")
      set(_source "${_folder}/${_source}")
    endif()
    get_source_file_property(_skip "${_source}" SKIP_UNITY_BUILD_INCLUSION)
    if(_source MATCHES "\\.cpp$" AND NOT _skip)
      list(APPEND _batched "${_source}")
    endif()
  endforeach()
  list(LENGTH _batched _total)
  set(_index 0)
  foreach(_source ${_batched})
    math(EXPR _group "${_index} * ${count} / ${_total}")
    set_source_files_properties("${_source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch_${_group}")
    math(EXPR _index "${_index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Gives `target` (a test executable or benchmark) the folders of tests/support/BuildFolders.h,
# compiled into one generated unit of its own: absolute paths in definitions on every unit's
# command line would make each clone or worktree compile the program's units anew.
function(pelyx_build_folders target)
  cmake_parse_arguments(PBF "" "TEST_DATA" "" ${ARGN})
  set(_target ${target})
  set(_data "${PBF_TEST_DATA}")
  set(_unit "${CMAKE_CURRENT_BINARY_DIR}/${target}_BuildFolders.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/BuildFolders.cpp.in" "${_unit}" @ONLY)
  target_sources(${target} PRIVATE "${_unit}")
  set_source_files_properties("${_unit}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Links `target` with Qt's test library but not with the folders Qt defines for QFINDTESTDATA on
# every unit (absolute paths, so each clone would compile the units anew); nothing here looks
# test data up through Qt. Call it where Qt6::Test was found.
function(pelyx_link_qt_test target)
  target_link_libraries(${target} PRIVATE $<LINK_ONLY:Qt6::Test>)
  target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PRIVATE QT_TESTLIB_LIB)
endfunction()

# Declares `target` as support for tests: every test executable and benchmark declared after it
# links it.
function(pelyx_test_support target)
  set_property(GLOBAL APPEND PROPERTY PELYX_TEST_SUPPORT ${target})
endfunction()

# Links `target` (a test executable or benchmark) with the test support declared so far.
function(pelyx_link_test_support target)
  get_property(_support GLOBAL PROPERTY PELYX_TEST_SUPPORT)
  target_link_libraries(${target} PRIVATE ${_support})
endfunction()

function(pelyx_module name)
  cmake_parse_arguments(PM "HEADER_ONLY" "NAMESPACE_ALIAS" "DEPENDS;PRIVATE_DEPENDS;TEST_DEPENDS;FOLDERS" ${ARGN})
  # Qt asks for position-independent code from everything that links it.
  set(_pic "")
  if("${PM_PRIVATE_DEPENDS};${PM_TEST_DEPENDS}" MATCHES "Qt6::")
    set(_pic PIC)
  endif()
  if(PM_FOLDERS)
    set(_sources "")
    foreach(_folder ${PM_FOLDERS})
      if(_folder STREQUAL ".")
        file(GLOB _found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
      else()
        file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/*.cpp")
      endif()
      list(APPEND _sources ${_found})
    endforeach()
  else()
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  list(FILTER _sources EXCLUDE REGEX "/tests/")
  file(GLOB_RECURSE _nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(_file ${_nested})
    get_filename_component(_folder "${_file}" DIRECTORY)
    list(FILTER _sources EXCLUDE REGEX "^${_folder}/")
  endforeach()
  if(PM_HEADER_ONLY OR NOT _sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${PM_DEPENDS})
  else()
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${PM_DEPENDS} PRIVATE ${PM_PRIVATE_DEPENDS})
    pelyx_apply_common(${name})
    # Modules sharing a folder cut its sources where one module would not, and a module of
    # 9 or 10 files would compile its last one or two as a batch of their own, parsing and
    # optimising the headers they share once more: their sources are spread over the nearest
    # whole number of batches instead, so the folder compiles in as many batches as one module
    # would need.
    set(_batch ${PELYX_UNITY_BATCH})
    if(PM_FOLDERS)
      list(LENGTH _sources _count)
      math(EXPR _batches "(${_count} + ${PELYX_UNITY_BATCH} / 2) / ${PELYX_UNITY_BATCH}")
      if(_batches LESS 1)
        set(_batches 1)
      endif()
      math(EXPR _batch "(${_count} + ${_batches} - 1) / ${_batches}")
    endif()
    pelyx_unity(${name} ${_batch})
    # The view layer's targets (ui, ui_core, ui_controls...) and every module built on one
    # precompile the view layer's common headers too.
    set(_kind STD)
    if("${name};${PM_DEPENDS}" MATCHES "(^|;)ui(_[a-z]+)?(;|$)")
      set(_kind VIEWS)
    endif()
    pelyx_precompile_headers(${name} ${_kind} ${_pic})
  endif()
  add_library(Pelyx::${name} ALIAS ${name})
  if(PM_NAMESPACE_ALIAS)
    add_library(${PM_NAMESPACE_ALIAS} ALIAS ${name})
  endif()

  if(PELYX_TESTS AND NOT PM_FOLDERS)
    file(GLOB_RECURSE _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
    list(FILTER _tests EXCLUDE REGEX "/tests/data/")
    if(_tests)
      add_executable(${name}_tests ${_tests})
      set(_test_depends ${PM_TEST_DEPENDS})
      if("Qt6::Test" IN_LIST _test_depends)
        list(REMOVE_ITEM _test_depends Qt6::Test)
        pelyx_link_qt_test(${name}_tests)
      endif()
      target_link_libraries(${name}_tests PRIVATE ${name} ${PM_PRIVATE_DEPENDS} ${_test_depends}
                            GTest::gtest GTest::gmock GTest::gtest_main)
      pelyx_build_folders(${name}_tests TEST_DATA "${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
      pelyx_link_test_support(${name}_tests)
      pelyx_apply_common(${name}_tests)
      pelyx_precompile_headers(${name}_tests TESTS ${_pic})
      pelyx_unity(${name}_tests ${PELYX_UNITY_TEST_BATCH})
      add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${PELYX_TEST_TIMEOUT})
    endif()
  endif()
endfunction()

# Adds each module folder that exists and has a CMakeLists.txt, in the order given.
function(pelyx_add_modules)
  foreach(folder ${ARGN})
    if(EXISTS "${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Copies the resource bundle folder Resources/<bundle> beside the programs (bin/<bundle>) on
# every build, so a program finds its texts, documentation pages and code examples next to it.
function(pelyx_resource_bundle owner bundle)
  set(_source "${PROJECT_SOURCE_DIR}/Resources/${bundle}")
  set(_target "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${bundle}")
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${_source}/*")
  set(_stamp "${CMAKE_CURRENT_BINARY_DIR}/${bundle}.stamp")
  add_custom_command(OUTPUT "${_stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${_target}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${_source}" "${_target}"
    COMMAND ${CMAKE_COMMAND} -E touch "${_stamp}"
    DEPENDS ${_files}
    COMMENT "Copying ${bundle}")
  add_custom_target(${owner}_bundle DEPENDS "${_stamp}")
  add_dependencies(${owner} ${owner}_bundle)
endfunction()

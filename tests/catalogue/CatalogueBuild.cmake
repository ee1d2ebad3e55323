# Run with cmake -DROOT=<source folder> -DWORK=<scratch folder> -DBREACH=<way>
# -P: configures a small project of the catalogue's own folder and an editor's
# profile library, where the catalogue's build reaches the editor in one way:
#   link     links the editor's library
#   file     links the editor's library by its file
#   folder   looks for headers in the editor's folder
#   source   builds the editor's source
# The configure must stop at the catalogue's check, whose message the test
# expects.
if(BREACH STREQUAL "link")
  set(breach "target_link_libraries(chanmira_catalogue PRIVATE klx611_profile)")
elseif(BREACH STREQUAL "file")
  set(breach "target_link_libraries(chanmira_catalogue PRIVATE \${CMAKE_BINARY_DIR}/src/editors/klx611/libklx611_profile.a)")
elseif(BREACH STREQUAL "folder")
  set(breach "target_include_directories(chanmira_catalogue PRIVATE \${PROJECT_SOURCE_DIR}/src/editors/klx611)")
elseif(BREACH STREQUAL "source")
  set(breach "target_sources(chanmira_catalogue PRIVATE \${PROJECT_SOURCE_DIR}/src/editors/klx611/Klx611Profile.cpp)")
else()
  message(FATAL_ERROR "no such breach: ${BREACH}")
endif()

file(REMOVE_RECURSE ${WORK})
file(COPY ${ROOT}/src/catalogue DESTINATION ${WORK}/src)
file(APPEND ${WORK}/src/catalogue/CMakeLists.txt "${breach}\n")
file(WRITE ${WORK}/src/editors/klx611/Klx611Profile.cpp "")
file(WRITE ${WORK}/src/editors/klx611/CMakeLists.txt "add_library(klx611_profile STATIC Klx611Profile.cpp)\n")
# No compiler: the check runs before anything is built.  Qt Core stands in as
# an empty imported library.
file(WRITE ${WORK}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(CatalogueBuild LANGUAGES NONE)
include(${ROOT}/cmake/ChanmiraLayering.cmake)
add_library(Qt6::Core INTERFACE IMPORTED)
add_subdirectory(src/editors/klx611)
add_subdirectory(src/catalogue)
chanmira_check_catalogue(\${PROJECT_SOURCE_DIR})
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps its messages: one line for the test's pattern.
string(REGEX REPLACE "\n *" " " output "${output}")
message("${output}")
if(result EQUAL 0)
  message(STATUS "the catalogue's build reached the editor unnoticed")
endif()

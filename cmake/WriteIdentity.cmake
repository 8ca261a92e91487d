# Writes identity.json without configuring a build, for the scripts that run without one:
#
#   cmake -DOUT=FOLDER -P cmake/WriteIdentity.cmake
#
# The name and version are read from the project() call of the top-level CMakeLists.txt, so
# they stay where a build takes them from.
if(NOT OUT)
  message(FATAL_ERROR "usage: cmake -DOUT=FOLDER -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt" top_level)
if(NOT top_level MATCHES "project\\(([A-Za-z0-9_-]+)[ \t\r\n]+VERSION[ \t\r\n]+([0-9.]+)")
  message(FATAL_ERROR "no project(NAME VERSION x.y.z) in the top-level CMakeLists.txt")
endif()
set(PROJECT_NAME "${CMAKE_MATCH_1}")
set(PROJECT_VERSION "${CMAKE_MATCH_2}")
set(PROJECT_BINARY_DIR "${OUT}")
include("${CMAKE_CURRENT_LIST_DIR}/Identity.cmake")

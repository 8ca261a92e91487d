# The program's identity, in one place. The program reads it from the generated header
# ProgramIdentity.h (target `identity`), the packaging from these variables, and the scripts
# from identity.json in the build folder (or from cmake/WriteIdentity.cmake without a build).
set(TRILIFE_PROGRAM_NAME "${PROJECT_NAME}")  # the executable and the package
set(TRILIFE_TITLE "ライフゲーム")             # the main window's caption and the desktop name
set(TRILIFE_APP_ID "io.github.trilife.TriLife")
set(TRILIFE_ICON_SIZES 16 32 48 64 128 256)
# The day the version in project() was released, for the AppStream release list: change it
# together with the version.
set(TRILIFE_RELEASE_DATE "2026-12-16")

string(REPLACE ";" ", " TRILIFE_ICON_SIZES_JSON "${TRILIFE_ICON_SIZES}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.json.in ${PROJECT_BINARY_DIR}/identity.json @ONLY)

# A script run (cmake -P) has no targets; it only wants the JSON.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramIdentity.h.in
    ${PROJECT_BINARY_DIR}/generated/cmake/ProgramIdentity.h @ONLY)
  add_library(identity INTERFACE)
  target_include_directories(identity INTERFACE ${PROJECT_BINARY_DIR}/generated)
endif()

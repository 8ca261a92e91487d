# Cross-build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix), with the
# posix thread model that std::thread needs. Only the part without Qt can be built this way:
#   cmake -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTRILIFE_BUILD_GUI=OFF \
#     -DTRILIFE_BUILD_BENCH=OFF -DTRILIFE_GTEST_SOURCE=/usr/src/googletest
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's run-time libraries, so that they start anywhere, wine included.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run through wine when it is there.
find_program(TRILIFE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(TRILIFE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TRILIFE_WINE})
endif()

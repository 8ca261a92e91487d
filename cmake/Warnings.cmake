# Warnings for our own targets, linked PRIVATE so that they never leak to consumers.
option(TRILIFE_WERROR "Treat compiler warnings as errors" OFF)

add_library(project_warnings INTERFACE)
if(MSVC)
  target_compile_options(project_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${TRILIFE_WERROR}>:/WX>)
else()
  target_compile_options(project_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
    # Clang's -Wconversion also warns on every int index into std::array; GCC's does not.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>
    $<$<BOOL:${TRILIFE_WERROR}>:-Werror>)
endif()

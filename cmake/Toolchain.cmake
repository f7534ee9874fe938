# Language level, warnings, sanitizers, and the tools that shorten a build when they are present.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(SURGEFEED_WERROR "Treat warnings as errors" $ENV{CI})
set(SURGEFEED_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)  # GCC 12 reports it falsely inside std::string
endif()
if(SURGEFEED_WERROR)
  add_compile_options(-Werror)
endif()

if(SURGEFEED_SANITIZERS)
  add_compile_options(-fsanitize=${SURGEFEED_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SURGEFEED_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${CCACHE})
endif()

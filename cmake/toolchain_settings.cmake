# How everything is compiled.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  # g++ 12 destroys the aggregate temporaries of a co_await expression twice.
  message(FATAL_ERROR "The game needs clang 19 or later; scripts/build installs and uses it.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all")

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  # Debian 12's own std::stable_sort calls a deprecated function.
  -Wno-deprecated-declarations
  # The game's arithmetic is exact single precision.
  -ffp-contract=off
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings every checkout on a machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  # CMake would also name the precompiled header's source, by a path that ccache cannot make relative.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Precompiles library headers for a target. The result holds its own path, so the compiler cache is given the list
# of headers to recognise it by, and is kept from handing one checkout's to another.
function(precompile_library_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
  file(CONFIGURE OUTPUT ${directory}/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
  string(MD5 checkout ${PROJECT_BINARY_DIR})
  set_source_files_properties(${directory}/cmake_pch.hxx.cxx PROPERTIES
                              COMPILE_FLAGS -frandom-seed=${checkout})
endfunction()

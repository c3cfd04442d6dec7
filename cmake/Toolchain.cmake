# Warnings, sanitizers, and the two optional programs that make a rebuild quick.

set(VORN_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library's own string and vector code once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
# A level must play out the same on every machine, with or without fused multiply-add.
add_compile_options(-ffp-contract=off)

if(VORN_SANITIZE)
    add_compile_options(-fsanitize=${VORN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VORN_SANITIZE})
endif()

find_program(VORN_CCACHE ccache)
if(VORN_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VORN_CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(VORN_MOLD mold)
if(VORN_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

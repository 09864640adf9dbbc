set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(MOGWICKS_PRECOMPILE "Use precompiled headers" ON)
option(MOGWICKS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Designated initialisers leave members out on purpose, and g++ 12 sees overruns in plain std::string code.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
# Fused multiply-adds would change single-precision results from one processor to the next.
add_compile_options(-ffp-contract=off)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT)

# A precompiled header is refused where the macros differ, and the system libraries bring this one to the engine alone.
if(MOGWICKS_PRECOMPILE)
  add_compile_definitions(_REENTRANT)
endif()

if(MOGWICKS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Left to itself, ccache preprocesses each source once more and reads the whole precompiled header for each.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Compiler launcher, linker and the floating-point rules that every formula relies on.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Formulas are evaluated in float, in the order written: no fused multiply-add, no reassociation.
add_compile_options(-ffp-contract=off -fno-fast-math)

# The fuzz build (clang): every object carries libFuzzer's coverage counters.
if(IRON_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(IRON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

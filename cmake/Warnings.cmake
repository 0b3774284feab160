# Every target of ours compiles with warnings as errors.
function(iron_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    -Wno-unused-parameter)
endfunction()

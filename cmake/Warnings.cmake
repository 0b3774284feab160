# Every target of ours compiles with warnings as errors. The fuzz build, made by another compiler,
# shows the warnings but does not stop on them: it is there to run the fuzzers, and the release
# and development builds already hold the code to them.
if(IRON_FUZZ)
  set(IRON_WARNINGS_AS_ERRORS)
else()
  set(IRON_WARNINGS_AS_ERRORS -Werror)
endif()
function(iron_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic ${IRON_WARNINGS_AS_ERRORS}
    -Wno-missing-field-initializers
    -Wno-unused-parameter)
endfunction()

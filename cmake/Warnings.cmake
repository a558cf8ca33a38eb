# Every target of the project is built with these warnings; the build stays clean.
set(ORVANO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

function(orvano_target_warnings target)
  target_compile_options(${target} PRIVATE ${ORVANO_WARNINGS})
endfunction()

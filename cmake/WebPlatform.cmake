# What a build for the browser (Emscripten, WebAssembly) adds to a program of the project. Its
# modal windows wait in exec() as on the desktop: Asyncify lets the program's stack wait while
# the browser runs its own event loop, where Qt would otherwise refuse exec() and the page would
# stop.

# Usage: bandivo_browser_program(TARGET) - the program, made as small as the linker can make it,
# since every visitor downloads it. Does nothing in other builds.
function(bandivo_browser_program target)
    if(EMSCRIPTEN)
        target_link_options(${target} PRIVATE -sASYNCIFY -Os)
    endif()
endfunction()

# Usage: bandivo_browser_test(TARGET [RUNNER-OPTION...]) - ctest runs the test program in
# headless Chromium (scripts/web/run_in_chromium.js, with the options given, such as
# --device-scale-factor=2), which hands it the variables of the test's environment that are Qt's,
# Bandivo's or the locale's. A test is linked with little optimisation: making it small takes the
# linker most of the build's time, and its size matters to nobody. Its stack then holds more to
# keep while it waits, in a larger room for Asyncify. Does nothing in other builds.
function(bandivo_browser_test target)
    if(EMSCRIPTEN)
        target_link_options(${target} PRIVATE -sASYNCIFY -O1 -sASYNCIFY_STACK_SIZE=262144
            "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/environment.pre.js")
        set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
            "${BANDIVO_NODE};${PROJECT_SOURCE_DIR}/scripts/web/run_in_chromium.js;${ARGN}")
    endif()
endfunction()

if(EMSCRIPTEN)
    find_program(BANDIVO_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endif()

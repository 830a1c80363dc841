# What a build for the browser (Emscripten, WebAssembly) adds to a program of the project.
# Usage: bandivo_browser_program(TARGET) - the program's modal windows wait in exec() as on the
# desktop: Asyncify lets the program's stack wait while the browser runs its own event loop, where
# Qt would otherwise refuse exec() and the page would stop. Does nothing in other builds.
function(bandivo_browser_program target)
    if(EMSCRIPTEN)
        target_link_options(${target} PRIVATE -sASYNCIFY -Os)
    endif()
endfunction()

# The programs that run while Bandivo is built (the icon renderer, the renderer of the pictures
# the main window starts with, and the table of linear light), on Qt's offscreen platform so that
# they need no display. Built for another system, they could not run here: then they are built
# for this machine, in a build of the project of its own (host-tools/ in the build folder), and
# run from there.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(bandivo_host_build ${CMAKE_BINARY_DIR}/host-tools)
    ExternalProject_Add(host_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${bandivo_host_build}
        CMAKE_ARGS -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${bandivo_host_build}
            --target render_program_icon prerender_pictures tabulate_linear_levels
        BUILD_BYPRODUCTS ${bandivo_host_build}/packaging/render_program_icon
            ${bandivo_host_build}/ui/look/prerender_pictures
            ${bandivo_host_build}/ui/look/tabulate_linear_levels
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
endif()

# Qt keeps the runtime files of a program started outside a desktop session in /tmp: the
# tools' stay in the build folder.
set(bandivo_build_tools_runtime ${CMAKE_BINARY_DIR}/build-tools-runtime)
file(MAKE_DIRECTORY ${bandivo_build_tools_runtime})
file(CHMOD ${bandivo_build_tools_runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Usage: bandivo_build_tool(VARIABLE TOOL FOLDER) - sets VARIABLE to the command that runs the
# tool, a program of the project's folder FOLDER, and VARIABLE_DEPENDS to what builds it.
function(bandivo_build_tool variable tool folder)
    if(CMAKE_CROSSCOMPILING)
        set(program ${bandivo_host_build}/${folder}/${tool})
        set(${variable}_DEPENDS host_tools PARENT_SCOPE)
    else()
        set(program $<TARGET_FILE:${tool}>)
        set(${variable}_DEPENDS ${tool} PARENT_SCOPE)
    endif()
    set(${variable} ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        XDG_RUNTIME_DIR=${bandivo_build_tools_runtime} ${program} PARENT_SCOPE)
endfunction()

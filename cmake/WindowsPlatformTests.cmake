# Usage: bandivo_windows_platform_runs(TEST...) - a Windows build runs each of these window tests
# again on the Windows platform itself, in its windowsvista style, on the desktop its tests have
# under Wine (Xvfb with openbox), one at a time, since they share that desktop's focus.
function(bandivo_windows_platform_runs)
    foreach(test IN LISTS ARGN)
        get_test_property(${test} ENVIRONMENT environment)
        list(TRANSFORM environment REPLACE "^QT_QPA_PLATFORM=offscreen$" "QT_QPA_PLATFORM=windows")
        add_test(NAME ${test}_windows COMMAND ${test} -style windowsvista)
        set_tests_properties(${test}_windows PROPERTIES
            TIMEOUT 120
            RESOURCE_LOCK desktop
            ENVIRONMENT "${environment}")
    endforeach()
endfunction()

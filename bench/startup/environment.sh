# shellcheck shell=bash
# Sourced by the start-up measurements, so that every program starts alike whatever shell calls
# them: with a runtime folder, as in a desktop session (without one Qt warns on every start),
# with Qt's own theme and style, whose palette the floors' probe expects, and in the C locale,
# where no translation is looked for.
# Usage: bandivo_bench_environment FOLDER - the runtime folder is made inside FOLDER.
bandivo_bench_environment() {
    mkdir -m 700 "$1/runtime"
    export XDG_RUNTIME_DIR="$1/runtime"
    export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR XDG_CURRENT_DESKTOP LC_ALL \
        LANGUAGE
}

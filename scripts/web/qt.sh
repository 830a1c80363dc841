# shellcheck shell=bash
# Sourced by web.sh: Qt for the browser (WebAssembly), built once from Debian's own qt6-base source
# with Debian's Emscripten (see qt_source.sh for where it is kept), in emscripten.sh's
# environment. Sets bandivo_web_qt to the installed Qt's folder.

# shellcheck source=../qt_source.sh
source "$BANDIVO_ROOT/scripts/qt_source.sh"

# Only what Bandivo and its tests use, as small as it can be made: Core, Gui, Widgets, OpenGL
# (the browser's platform draws through WebGL) and Test, static, in one thread, since a page
# shares memory with threads only when its server sends headers of its own.
bandivo_web_qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DBUILD_SHARED_LIBS=OFF
    "${bandivo_qt_cuts[@]}"
    -DFEATURE_thread=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    # What no window of Bandivo uses: Qt's undo framework, calendars, image formats, widgets and
    # dialogs of its own.
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_imageformat_bmp=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_fscompleter=OFF
    -DFEATURE_undoview=OFF
    "${bandivo_qt_bundled[@]}"
)

# A test's waits (QTest::qWait and the rest) hand the browser its event loop meanwhile: without
# that nothing the test waits for can come, since the browser delivers nothing while the program
# runs.
bandivo_qt_patches=("$BANDIVO_ROOT/scripts/web/qtest-sleep.patch")

bandivo_web_qt() {
    bandivo_qt_folder wasm <(printf '%s\n' "${bandivo_web_qt_options[@]}" "$EMSDK") \
        "${bandivo_qt_patches[@]}"
    # shellcheck disable=SC2034 # read by web.sh
    bandivo_web_qt=$bandivo_qt_folder/install
    bandivo_qt_complete "the browser" && return
    bandivo_qt_build "the browser" "$bandivo_qt_folder" "${bandivo_web_qt_options[@]}"
}

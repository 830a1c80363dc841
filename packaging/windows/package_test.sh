#!/usr/bin/env bash
# The packages as a Windows user meets them, under Wine on the display of the environment (see
# scripts/windows/wine.sh). The zip, unpacked into a folder of another name: the program starts,
# a click on Band 3 opens the colour dialog, and Exit ends it. The installer, for the current
# user and then for everyone: a silent install puts the program, its Start menu entry and its
# entry under Apps in place, the installed program starts, and the silent uninstall takes away
# every file the install added; an install of the other kind replaces the first; and an install
# over the running program asks to close it first.
# Usage: package_test.sh ZIP SETUP WINDOWPROBE - the probe reads the texts of the installer's
# message boxes.
set -euo pipefail
zip=$(realpath "$1")
setup=$(realpath "$2")
probe=$(realpath "$3")
BANDIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=../../scripts/windows/wine.sh
source "$BANDIVO_ROOT/scripts/windows/wine.sh"
wine=$bandivo_wine
# The packages must bring every DLL they load: none is found through the tests' path.
unset WINEPATH QT_QPA_FONTDIR
# English unless a check asks for another display language, which under Wine LC_ALL sets; in
# UTF-8, in which the tools here read the windows' titles. Qt would take the language from LANG
# instead of from Windows, so that is never set.
unset LANG LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8

# A Windows made for this run, with nothing else installed.
scratch=""
bandivo_private_folder scratch
bandivo_start_wine_prefix "$scratch/wine"
drive=$WINEPREFIX/drive_c
user_folder=$drive/users/$(id -un)
passed=0
failed=0

check() {
    if "${@:2}"; then
        echo "PASS: $1"
        passed=$((passed + 1))
    else
        echo "FAIL: $1"
        failed=$((failed + 1))
    fi
}

wait_for_no_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Waits up to 10 s for COUNT windows whose title begins with TEXT. Wine gives X the title in
# UTF-8 and, where the search looks, without its accents: each title is read again whole.
# Usage: wait_for_titles TEXT COUNT
wait_for_titles() {
    local id
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            xdotool getwindowname "$id" 2>/dev/null || true
        done | awk -v text="$1" -v count="$2" 'index($0, text) == 1 { found++ }
            END { exit found >= count ? 0 : 1 }' && return 0
        sleep 0.2
    done
    return 1
}

# Escape asks a window whose title starts with TITLE whether to leave; true once that box, which
# has the same title, shows within 10 s. A program's first start can take a while to give its
# window the keyboard, so the key is pressed again, up to five times, where no box showed.
# Usage: escape_asks TITLE
escape_asks() {
    local id
    for _ in $(seq 5); do
        id=$(window_titled "$1")
        if [ -n "$id" ]; then
            xdotool windowactivate --sync "$id" 2>/dev/null || true
        fi
        xdotool key Escape
        wait_for_titles "$1" 2 && return 0
    done
    return 1
}

# Prints the id of a shown window whose title starts with TITLE, or nothing. The titles are
# read whole, in UTF-8, as in wait_for_titles.
window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        case "$(xdotool getwindowname "$id" 2>/dev/null)" in
        "$1"*)
            echo "$id"
            return 0
            ;;
        esac
    done
}

# Waits up to 20 s for the process to end, and ends it when it does not; true when it ended.
ended() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.2
    done
    kill "$1"
    return 1
}

# True when the process ended within 20 s with exit code 0.
ended_well() {
    ended "$1" && wait "$1"
}

# Starts the program and expects its window at its size times SCALE, clicks Band 3 and expects
# the colour dialog by its TITLE, leaves it with Escape, then clicks Exit and expects the program
# to end well. Prints how long the window took to appear.
# Usage: start_and_click WHAT PROGRAM SCALE TITLE
start_and_click() {
    local what=$1 scale=$3 title=$4 started program window geometry dialog=""
    started=$(date +%s%N)
    "$wine" "$2" &
    program=$!
    if ! window=$(bandivo_shown_window Bandivo); then
        check "$what: the main window appears" false
        kill "$program"
        return
    fi
    echo "$what: the window appeared after $((($(date +%s%N) - started) / 1000000)) ms"
    check "$what: the main window appears" true
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    check "$what: the main window is $((495 * scale)) x $((154 * scale)) pixels ($geometry)" \
        test "$geometry" = "$((495 * scale))x$((154 * scale))"
    # Band 3 and Exit, in the window's own coordinates. A window just mapped may not take a
    # click yet: it is given again, three times at most.
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" $((187 * scale)) $((52 * scale)) click 1
        dialog=$(bandivo_shown_window "$title" 25) && break
    done
    if [ -n "$dialog" ]; then
        check "$what: Band 3 opens the colour dialog, \"$title\"" true
        xdotool key Escape
        check "$what: Escape closes the colour dialog" wait_for_no_window "$title"
    else
        check "$what: Band 3 opens the colour dialog, \"$title\"" false
    fi
    xdotool mousemove --window "$window" $((447 * scale)) $((119 * scale)) click 1
    check "$what: Exit ends the program well" ended_well "$program"
}

# Every file on drive C: outside the temporary folders, where the uninstaller runs from a copy.
files_on_drive() {
    (cd "$drive" && find . -type f -not -path '*/Temp/*' | LC_ALL=C sort)
}

unpacked="$scratch/Any folder"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
program=$(find "$unpacked" -name bandivo.exe)

# What Explorer shows of the program: its icon at every size Windows asks for, and its version.
wrestool -x --type=group_icon "$program" >"$scratch/bandivo.ico"
check "the program's icon has 16, 20, 24, 32, 40, 48, 64 and 256 pixels" \
    test "$(icotool -l "$scratch/bandivo.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | xargs)" = "16 20 24 32 40 48 64 256"
version=$(basename "$zip" | sed 's/^Bandivo-\(.*\)-win64.zip$/\1/')
check "the program's version information says $version" \
    bash -c "wrestool -x --raw --type=version '$program' | iconv -f UTF-16LE -t UTF-8 | tr -d '\\0' | grep -qF 'ProductVersion$version'"

# The notices: every binary of the zip is named in one, each library whose code a binary is seen
# to hold has one, with the text of its licence, and Bandivo's own licence is there.
folder=$(dirname "$program")
notices=$folder/THIRD-PARTY-NOTICES.txt
check "the zip holds Bandivo's licence" grep -q 'Permission is hereby granted' "$folder/LICENSE.txt"
while IFS= read -r binary; do
    check "the notices name $binary" bash -c "grep '^In: ' '$notices' | grep -qF '$binary'"
done < <(cd "$folder" && find . \( -name '*.dll' -o -name '*.exe' \) | sed 's|^\./||' | LC_ALL=C sort)
# Usage: has_notice BINARY MARKER NOTICE LICENCE - the binary holds the marker, a text of the
# library's own in 8 or 16 bits, and the notices have the library's notice and its licence's text.
has_notice() {
    { strings -a "$folder/$1" && strings -a -e l "$folder/$1" && strings -a -e b "$folder/$1"; } |
        grep -F "$2" >/dev/null && grep -qxF "$3" "$notices" && grep -qF "$4" "$notices"
}
while IFS='|' read -r binary marker notice licence; do
    check "$binary holds $notice, with its notice" has_notice "$binary" "$marker" "$notice" "$licence"
done <<'EOF'
Qt6Core.dll|PCRE2 does not support|PCRE2, in Qt's own copy|You may use this file under the terms of the BSD license
Qt6Core.dll|Jean-loup Gailly|zlib, in Qt's own copy|This software is provided 'as-is'
Qt6Gui.dll|libpng version|libpng, in Qt's own copy|The software is supplied "as is"
Qt6Gui.dll|HB_OPTIONS|HarfBuzz, in Qt's own copy|Permission is hereby granted, without written agreement
Qt6Gui.dll|FREETYPE_PROPERTIES|FreeType, in Qt's own copy|The FreeType Project LICENSE
Qt6Widgets.dll|QWidget|Qt 6|GNU LESSER GENERAL PUBLIC LICENSE
libstdc++-6.dll|libstdc++-v3|libstdc++ and libgcc, the GCC runtime|GCC RUNTIME LIBRARY EXCEPTION
libgcc_s_seh-1.dll|libgcc_s_seh-1.dll|libstdc++ and libgcc, the GCC runtime|GNU GENERAL PUBLIC LICENSE
libwinpthread-1.dll|winpthreads|winpthreads, MinGW-w64's POSIX threads|Permission is hereby granted, free of charge
bandivo.exe|LiberationSans-Regular.ttf|Liberation Sans, the windows' typeface|SIL OPEN FONT LICENSE Version 1.1
EOF

start_and_click "zip" "$program" 1 'Colour Selector'
LC_ALL=de_DE.UTF-8 start_and_click "zip, German display language" "$program" 1 Farbauswahl
# Windows' scale of 200 %: the program scales its windows and drawings with it.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
start_and_click "zip at 200 %" "$program" 2 'Colour Selector'
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null

# Written to a file, help comes in UTF-8, in the display language, with Qt's own words from the
# catalogue that the zip brings.
LC_ALL=de_DE.UTF-8 "$wine" "$program" --help >"$scratch/help.txt"
check "--help to a file, German: Qt's own \"Aufruf:\"" grep -q '^Aufruf: ' "$scratch/help.txt"
check "--help to a file, German: Bandivo's own \"Übersetzt\"" \
    grep -q '^Übersetzt zwischen den Farbringen' "$scratch/help.txt"

# Started with no console and no output to write to, as from a shortcut, the program shows
# --version in a message box, which Enter closes.
"$wine" "$program" --version >&- 2>&- &
answer=$!
if box=$(bandivo_shown_window Bandivo); then
    geometry=$(xdotool getwindowgeometry "$box" | sed -n 's/^ *Geometry: //p')
    check "--version without a console opens a box, not the main window ($geometry)" \
        test "$geometry" != 495x154
    xdotool key Return
else
    check "--version without a console opens a box" false
fi
check "--version without a console ends well" ended_well "$answer"

# The installer speaks the display language, in the program's languages, and English in any
# other. Its window's title is its caption, followed by that of the page. Escape asks whether to
# leave, in a box with the caption for title, and Enter says yes.
# Usage: installer_speaks LANGUAGE CAPTION
installer_speaks() {
    local language=$1 caption=$2 installer
    LC_ALL=$language "$wine" "$setup" &
    installer=$!
    check "the installer in $language says \"$caption\"" wait_for_titles "$caption" 1
    check "the installer in $language asks before it is left" escape_asks "$caption"
    xdotool key Return
    check "the installer in $language ends when left" ended "$installer"
    wait "$installer" || true
    check "the installer in $language installs nothing when left" \
        test ! -e "$user_folder/AppData/Local/Programs/Bandivo"
}
installer_speaks "$LC_ALL" 'Bandivo Setup'
installer_speaks de_DE.UTF-8 'Installation von Bandivo'
installer_speaks fr_FR.UTF-8 'Installation de Bandivo'
installer_speaks es_ES.UTF-8 'Instalación de Bandivo'
installer_speaks it_IT.UTF-8 'Bandivo Setup'

# Where an install of each kind, CurrentUser or AllUsers, puts the program and its Start menu
# entry, and its entry under Apps.
folder_of() {
    case $1 in
    CurrentUser) echo "$user_folder/AppData/Local/Programs/Bandivo" ;;
    AllUsers) echo "$drive/Program Files/Bandivo" ;;
    esac
}
menu_of() {
    case $1 in
    CurrentUser) echo "$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" ;;
    AllUsers) echo "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" ;;
    esac
}
key_of() {
    local root=HKCU
    [ "$1" = AllUsers ] && root=HKLM
    echo "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Bandivo"
}

# Uninstalls the install of this kind as its entry under Apps does when asked to be silent.
# Usage: uninstall_quietly MODE
uninstall_quietly() {
    local folder quiet
    folder=$(folder_of "$1")
    quiet=$("$wine" reg query "$(key_of "$1")" /v QuietUninstallString | sed -n 's/.*REG_SZ *//p' | tr -d '\r')
    check "$1: the entry under Apps uninstalls silently" test -n "$quiet"
    # The uninstaller runs from a copy of itself and returns at once: wait for its work.
    eval "'$wine' $quiet" || true
    for _ in $(seq 150); do
        [ -e "$folder" ] || break
        sleep 0.2
    done
}

# Usage: install_and_uninstall MODE
install_and_uninstall() {
    local mode=$1 folder key before after
    folder=$(folder_of "$mode")
    key=$(key_of "$mode")
    before=$(files_on_drive)
    "$wine" "$setup" /S "/$mode"
    check "$mode: the program is installed" test -e "$folder/bandivo.exe"
    check "$mode: the Start menu entry is there" test -e "$(menu_of "$mode")/Bandivo.lnk"
    check "$mode: the entry under Apps names the program" \
        bash -c "'$wine' reg query '$key' /v DisplayName | grep -q 'Bandivo'"
    start_and_click "$mode" "$folder/bandivo.exe" 1 'Colour Selector'
    uninstall_quietly "$mode"
    after=$(files_on_drive)
    check "$mode: the uninstall removes the folder" test ! -e "$folder"
    check "$mode: the uninstall leaves no file of the install" test "$before" = "$after"
    if [ "$before" != "$after" ]; then
        diff <(echo "$before") <(echo "$after") || true
    fi
    check "$mode: the entry under Apps is gone" \
        bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"
}

install_and_uninstall CurrentUser
install_and_uninstall AllUsers

# One install for each view of the computer: a silent install of the other kind replaces the
# first, whose folder, Start menu entry and entry under Apps go.
# Usage: replaces_other FIRST SECOND
replaces_other() {
    local first=$1 second=$2 before
    before=$(files_on_drive)
    "$wine" "$setup" /S "/$first"
    "$wine" "$setup" /S "/$second"
    check "$second over $first: the install for $first is gone" test ! -e "$(folder_of "$first")"
    check "$second over $first: its Start menu entry is gone" \
        test ! -e "$(menu_of "$first")/Bandivo.lnk"
    check "$second over $first: its entry under Apps is gone" \
        bash -c "! '$wine' reg query '$(key_of "$first")' >/dev/null 2>&1"
    check "$second over $first: the program is installed for $second" \
        test -e "$(folder_of "$second")/bandivo.exe"
    uninstall_quietly "$second"
    check "$second over $first: the uninstall leaves no file of either" \
        test "$before" = "$(files_on_drive)"
}
replaces_other CurrentUser AllUsers
replaces_other AllUsers CurrentUser

# Usage: box_says TEXT - takes the installer started last from page to page with Enter until
# it shows a message box whose message holds TEXT, and prints that message (empty when none
# showed within ten pages).
box_says() {
    local id said=""
    for _ in $(seq 10); do
        id=$(window_titled 'Bandivo Setup')
        if [ -n "$id" ]; then
            xdotool windowactivate --sync "$id" 2>/dev/null || true
        fi
        said=$("$wine" "$probe" --texts 'Bandivo Setup' | tr -d '\r' | grep -F "$1" |
            head -n 1 || true)
        [ -n "$said" ] && break
        xdotool key Return
        sleep 1
    done
    echo "$said"
}

# Not silent, the installer offers to replace an install of the other kind, and No leaves that
# install and installs nothing.
"$wine" "$setup" /S /CurrentUser
"$wine" "$setup" /AllUsers &
installer=$!
said=$(box_says 'already installed')
echo "the installer says: $said"
check "an install for everyone offers to replace the one for the user" \
    grep -qxE 'Bandivo is already installed for you alone, in C:.*\\Programs\\Bandivo\. +Replace that installation with this one\?' \
    <<<"$said"
xdotool key n
check "No ends the installer" ended "$installer"
wait "$installer" || true
check "No leaves the install for the user" test -e "$(folder_of CurrentUser)/bandivo.exe"
check "No installs nothing for everyone" test ! -e "$(folder_of AllUsers)"

# An install over the running program: a silent one stops with exit code 2, one that is not
# silent asks to close the program first, and Cancel leaves it be.
"$wine" "$(folder_of CurrentUser)/bandivo.exe" &
running=$!
if bandivo_shown_window Bandivo >/dev/null; then
    status=0
    "$wine" "$setup" /S /CurrentUser || status=$?
    check "a silent install over the running program stops with exit code 2 ($status)" \
        test "$status" -eq 2
    "$wine" "$setup" /CurrentUser &
    installer=$!
    said=$(box_says 'is running')
    echo "the installer says: $said"
    check "an install over the running program asks to close it first" \
        grep -qxE 'Bandivo is running from C:.*\\Programs\\Bandivo\. +Close it, then choose Retry\.' \
        <<<"$said"
    xdotool key Escape
    check "Cancel ends the installer" ended "$installer"
    wait "$installer" || true
    check "the program still runs, from where it was installed" kill -0 "$running"
else
    check "the installed program starts" false
fi
kill "$running" 2>/dev/null || true
wait "$running" || true
uninstall_quietly CurrentUser

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Gathers what the Windows program needs into one folder that runs wherever it is put: the
# program, the DLLs it loads (followed from import to import, so nothing it does not load), the
# platform and style plugins, Qt's catalogues of the program's languages, Bandivo's licence and
# every other component's notice; then
# strips every binary. Writes beside the folder the lists of its files for the installer.
# Usage: stage.sh PROGRAM QT FOLDER
set -euo pipefail
program=$1
qt=$2
folder=$(realpath -m "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)

# Where the DLLs that are not Windows' own come from.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dll_folders=("$qt/bin" "$runtime" /usr/x86_64-w64-mingw32/lib)

rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$program" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
for language in de fr es; do
    cp "$qt/translations/qtbase_$language.qm" "$folder/translations/"
done
cp "$root/LICENSE" "$folder/LICENSE.txt"

# Usage: imports FILE - the DLLs a binary loads by name.
imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'
}

# Follows the imports of every binary in the folder; a DLL found in none of the folders above
# is part of Windows.
pending=("$folder/bandivo.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    while IFS= read -r dll; do
        [ -e "$folder/$dll" ] && continue
        for source in "${dll_folders[@]}"; do
            if [ -e "$source/$dll" ]; then
                cp "$source/$dll" "$folder/"
                pending+=("$folder/$dll")
                break
            fi
        done
    done < <(imports "$binary")
done

# Every other component's notice, from the copyright files of what the folder is made of.
python3 "$here/notices.py" "$qt" "$folder"

# Strip stamps each binary with SOURCE_DATE_EPOCH where it is set, and with the time otherwise.
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# The packages keep each file's mode and time: the same for every build.
chmod -R u=rwX,go=rX "$folder"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    find "$folder" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
fi

# The installer's lists: each file to put in place, and each file and folder to take away again,
# deepest first, so that the uninstaller removes exactly what was installed.
(
    cd "$folder"
    find . -type d | LC_ALL=C sort | while IFS= read -r directory; do
        relative=${directory#./}
        # shellcheck disable=SC2016 # the installer's variable, written as it is
        target='$INSTDIR'
        [ "$directory" != . ] && target="\$INSTDIR\\${relative//\//\\}"
        echo "SetOutPath \"$target\""
        find "$directory" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r file; do
            echo "File \"$folder/${file#./}\""
        done
    done
) >"$folder.install.nsh"
(
    cd "$folder"
    find . -type f | LC_ALL=C sort | while IFS= read -r file; do
        relative=${file#./}
        echo "Delete \"\$INSTDIR\\${relative//\//\\}\""
    done
    find . -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r directory; do
        relative=${directory#./}
        echo "RMDir \"\$INSTDIR\\${relative//\//\\}\""
    done
) >"$folder.uninstall.nsh"

#!/usr/bin/env bash
# Packs the Windows program: the folder that runs from anywhere, zipped, and the installer.
# Usage: package.sh BUILD QT FOLDER - the Windows build, the Qt for Windows it was built with,
# and where to write Bandivo-VERSION-win64.zip and Bandivo-VERSION-win64-setup.exe.
set -euo pipefail
build=$(realpath "$1")
qt=$2
folder=$(realpath -m "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Bandivo-$version-win64
# Gathered in the build folder, packed beside it.
stage=$build/stage
"$here/stage.sh" "$build/bandivo.exe" "$qt" "$stage/$name"

# Reproducible: the files in name order with one time, that of the last commit where there is one.
stamp=$(TZ=UTC git -C "$here" log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M:%S UTC' \
    2>/dev/null || echo '2026-01-01 00:00:00 UTC')
rm -f "$folder/$name.zip"
(cd "$stage" && find "$name" -type f | LC_ALL=C sort >"$name.list" &&
    cmake -E tar cf "$folder/$name.zip" --format=zip --mtime="$stamp" --files-from="$name.list" &&
    rm "$name.list")

makensis -V2 -DVERSION="$version" -DFOLDER="$stage/$name" \
    -DICON="$build/packaging/windows/bandivo.ico" -DOUTPUT="$folder/$name-setup.exe" \
    "$here/bandivo.nsi"
ls -l "$folder/$name.zip" "$folder/$name-setup.exe"

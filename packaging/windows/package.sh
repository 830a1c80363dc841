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
# The same sources give the same bytes: every time the packages hold is that of the changelog's
# last entry, unless the caller gives one.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Timestamp)}
export SOURCE_DATE_EPOCH
name=Bandivo-$version-win64
# Gathered in the build folder, packed beside it.
stage=$build/stage
"$here/stage.sh" "$build/bandivo.exe" "$qt" "$stage/$name"

rm -f "$folder/$name.zip"
python3 "$here/pack_zip.py" "$stage" "$name" "$folder/$name.zip"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFOLDER="$stage/$name" \
    -DICON="$build/packaging/windows/bandivo.ico" -DOUTPUT="$folder/$name-setup.exe" \
    "$here/bandivo.nsi"
ls -l "$folder/$name.zip" "$folder/$name-setup.exe"

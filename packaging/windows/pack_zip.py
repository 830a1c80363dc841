#!/usr/bin/env python3
"""Zips a folder the same way every time: its files in name order, each with the same time,
SOURCE_DATE_EPOCH's, and its mode, and nothing else of the file system (no owner, no time of
the last change of status, which no one can set and every copy changes).

Usage: pack_zip.py PARENT NAME ZIP - zips the folder NAME in PARENT, paths starting with NAME/.
"""

import os
import pathlib
import sys
import time
import zipfile


def main():
    parent, name, output = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    files = sorted(path for path in (parent / name).rglob("*") if path.is_file())
    with zipfile.ZipFile(output, "w") as archive:
        for path in files:
            entry = zipfile.ZipInfo(path.relative_to(parent).as_posix(), stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = (path.stat().st_mode & 0xFFFF) << 16
            archive.writestr(entry, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()

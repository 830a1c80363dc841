#!/usr/bin/env python3
"""Writes THIRD-PARTY-NOTICES.txt for the Windows program: every component the program folder
ships besides Bandivo's own code, with the files that hold it, its copyright and the full text
of its licence.

The notices come from the build's own inputs: the copyright files of the Debian packages that
the DLLs come from (Qt's of the qt6-base source that Qt for Windows is built from, the MinGW
runtime's, Liberation's) and the list of features that Qt for Windows was built with, which
says which of Qt's own copies of other libraries its DLLs hold.

Usage: notices.py QT FOLDER - Qt for Windows, and the staged program folder, to which the file
is written. Fails where an input lacks what a component needs.
"""

import pathlib
import re
import sys

COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")
QT_COPYRIGHT = pathlib.Path("/usr/share/doc/libqt6core6/copyright")
MINGW_COPYRIGHT = pathlib.Path("/usr/share/doc/mingw-w64-x86-64-dev/copyright")
GCC_COPYRIGHT = pathlib.Path("/usr/share/doc/gcc-mingw-w64-base/copyright")
LIBERATION_COPYRIGHT = pathlib.Path("/usr/share/doc/fonts-liberation2/copyright")

# Qt's own copies of other libraries, by the first pattern of their paragraph in the copyright
# file of Qt's source: the name they are known by, the DLL that holds them, and the feature of
# Qt's build (None for always) that builds them in.
QT_BUNDLED = [
    ("src/3rdparty/pcre2/src/*", "PCRE2", "Qt6Core.dll", "pcre2"),
    ("src/3rdparty/pcre2/src/sljit/*", "PCRE2's SLJIT", "Qt6Core.dll", "pcre2"),
    ("src/3rdparty/freetype/src/gzip/*", "zlib", "Qt6Core.dll, Qt6Gui.dll", None),
    ("src/3rdparty/double-conversion/*", "double-conversion", "Qt6Core.dll", "doubleconversion"),
    ("src/3rdparty/easing/*", "Easing Equations", "Qt6Core.dll", "easingcurve"),
    ("src/3rdparty/tinycbor/*", "TinyCBOR", "Qt6Core.dll", "cborstreamreader"),
    ("src/3rdparty/md4/*", "MD4 and MD5", "Qt6Core.dll", None),
    ("src/3rdparty/rfc6234/*", "RFC 6234 SHA", "Qt6Core.dll", None),
    ("src/3rdparty/sha3/*", "SHA-3 (Keccak)", "Qt6Core.dll", None),
    ("src/3rdparty/sha3/brg_endian.h", "SHA-3's brg_endian.h", "Qt6Core.dll", None),
    ("src/corelib/text/qlocale_data_p.h", "Unicode data", "Qt6Core.dll", None),
    ("src/3rdparty/harfbuzz-ng/*", "HarfBuzz", "Qt6Gui.dll", "harfbuzz"),
    ("src/3rdparty/harfbuzz-ng/src/hb-ucd.cc", "HarfBuzz's hb-ucd", "Qt6Gui.dll", "harfbuzz"),
    ("src/3rdparty/freetype/*", "FreeType", "Qt6Gui.dll", "freetype"),
    ("src/3rdparty/freetype/src/pcf/*", "FreeType's PCF driver", "Qt6Gui.dll", "freetype"),
    ("src/3rdparty/freetype/src/pcf/pcfutil.c", "FreeType's pcfutil", "Qt6Gui.dll", "freetype"),
    ("src/3rdparty/freetype/src/bdf/*", "FreeType's BDF driver", "Qt6Gui.dll", "freetype"),
    ("src/3rdparty/libpng/*.c", "libpng", "Qt6Gui.dll", "png"),
    ("src/3rdparty/md4c/*", "MD4C", "Qt6Gui.dll", "textmarkdownreader"),
    ("src/3rdparty/icc/sRGB2014.icc", "sRGB ICC profile", "Qt6Gui.dll", "pdf"),
]

QT_DLLS = "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll, " \
    "styles/qwindowsvistastyle.dll"

RULE = "=" * 78


def paragraphs(path):
    """The paragraphs of a machine-readable (DEP-5) copyright file, each as a dict of its fields,
    with a field's continuation lines kept as they stand."""
    found = []
    fields = {}
    name = None
    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        if not line.strip():
            if fields:
                found.append(fields)
            fields, name = {}, None
        elif line[0] in " \t" and name:
            fields[name] += "\n" + line
        elif ":" in line and not line.startswith("#"):
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return found


def licence_names(expression):
    """The licences an expression such as "GPL-2+ or FTL" names."""
    return [name for name in re.split(r"\s+(?:or|and)\s+", expression.split("\n")[0]) if name]


def licence_body(text):
    """A DEP-5 field's continuation lines as plain text."""
    lines = []
    for line in text.split("\n")[1:]:
        line = line[1:] if line[:1] in " \t" else line
        lines.append("" if line == "." else line)
    return "\n".join(lines).rstrip()


class Notices:
    def __init__(self):
        self.sections = []
        self.licences = {}

    def add(self, title, shipped, copyright_text, licence, note=""):
        section = [RULE, title, "In: " + shipped]
        if note:
            section.append(note)
        section.append("Copyright: " + copyright_text)
        section.append("Licence: " + licence)
        self.sections.append("\n".join(section))

    def add_licence_text(self, name, text):
        self.licences.setdefault(name, text.strip())

    def add_from_dep5(self, path, stanza, title, shipped):
        """A component from its paragraph of a DEP-5 file, with the texts of its licences from the
        same file, and the texts of any licence the file leaves in /usr/share/common-licenses."""
        copyright_text = stanza.get("Copyright", "").strip()
        licence = stanza["License"].split("\n")[0]
        self.add(title, shipped, copyright_text, licence)
        standalone = {p["License"].split("\n")[0]: p["License"]
                      for p in paragraphs(path) if "Files" not in p and "License" in p}
        inline = licence_body(stanza["License"])
        for name in licence_names(licence):
            text = inline or licence_body(standalone.get(name, ""))
            if not text:
                raise SystemExit(f"notices.py: {path} has no text for {name} ({title})")
            for common in re.findall(r"/usr/share/common-licenses/([\w.+-]+)", text):
                text += "\n\n" + (COMMON_LICENSES / common).read_text(encoding="utf-8")
            self.add_licence_text(name, text)

    def write(self, path, heading):
        texts = [f"{RULE}\nThe text of {name}\n\n{text}" for name, text in self.licences.items()]
        path.write_text(heading + "\n\n" + "\n\n".join(self.sections) + "\n\n" +
                        "\n\n".join(texts) + "\n", encoding="utf-8")


def stanza_for(path, pattern):
    for stanza in paragraphs(path):
        if "Files" in stanza and stanza["Files"].split()[0] == pattern:
            return stanza
    raise SystemExit(f"notices.py: {path} has no paragraph for {pattern}")


def qt_features(qt):
    features = set()
    for pri in (qt / "mkspecs" / "modules").glob("qt_lib_*.pri"):
        for line in pri.read_text(encoding="utf-8").splitlines():
            if "enabled_features" in line:
                features.update(line.split("=", 1)[1].split())
    if not features:
        raise SystemExit(f"notices.py: {qt} records no features")
    return features


def gcc_exception():
    """The GCC Runtime Library Exception, as the copyright file of Debian's GCC quotes it."""
    text = GCC_COPYRIGHT.read_text(encoding="utf-8")
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end_mark = "requirements of the license of GCC."
    return text[start:text.index(end_mark, start) + len(end_mark)]


def main():
    qt, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    notices = Notices()

    notices.add("Qt 6", QT_DLLS,
                "The Qt Company Ltd. and other contributors",
                "LGPL-3 (which builds on GPL-3)",
                "Built unmodified from Debian's qt6-base source, whose copyright file gives the "
                "notices below; that source is what\nthe Debian package qt6-base of the same "
                "version holds (apt-get source qt6-base).")
    notices.add_licence_text("LGPL-3", (COMMON_LICENSES / "LGPL-3").read_text(encoding="utf-8"))
    notices.add_licence_text("GPL-3", (COMMON_LICENSES / "GPL-3").read_text(encoding="utf-8"))

    features = qt_features(qt)
    for pattern, title, shipped, feature in QT_BUNDLED:
        if feature is None or feature in features:
            notices.add_from_dep5(QT_COPYRIGHT, stanza_for(QT_COPYRIGHT, pattern),
                                  f"{title}, in Qt's own copy", shipped)

    notices.add("libstdc++ and libgcc, the GCC runtime", "libstdc++-6.dll, libgcc_s_seh-1.dll",
                "Free Software Foundation, Inc.",
                "GPL-3 with the GCC Runtime Library Exception 3.1")
    notices.add_licence_text("the GCC Runtime Library Exception 3.1", gcc_exception())
    notices.add_from_dep5(MINGW_COPYRIGHT,
                          stanza_for(MINGW_COPYRIGHT, "mingw-w64-libraries/winpthreads/*"),
                          "winpthreads, MinGW-w64's POSIX threads", "libwinpthread-1.dll")
    notices.add_from_dep5(MINGW_COPYRIGHT,
                          stanza_for(MINGW_COPYRIGHT,
                                     "mingw-w64-libraries/winpthreads/include/pthread.h"),
                          "winpthreads' pthread.h", "libwinpthread-1.dll")
    notices.add_from_dep5(LIBERATION_COPYRIGHT, stanza_for(LIBERATION_COPYRIGHT, "*"),
                          "Liberation Sans, the windows' typeface", "bandivo.exe")

    notices.write(folder / "THIRD-PARTY-NOTICES.txt",
                  "Bandivo for Windows: third-party notices\n\n"
                  "Besides Bandivo's own code (see LICENSE.txt), this folder ships the components "
                  "below, each named with the\nfiles that hold it, its copyright and its licence. "
                  "The full texts of the licences follow them.")


if __name__ == "__main__":
    main()

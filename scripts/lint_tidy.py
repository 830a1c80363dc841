#!/usr/bin/env python3
"""Runs clang-tidy with the committed checks on every C++ source of the project that the given
build folders compile, several at a time, prints what it finds and exits 1 on any finding.

Usage: lint_tidy.py ROOT BUILD-FOLDER...

A source is checked with the compile command of the first folder that compiles it, after that
folder has been built (clang-tidy reads the headers the build generates). What a check found is
kept under the hash of everything it read that can change between two runs
(the source, the project's headers, the compile command, the checks and clang-tidy's version), so
that a second run checks again only what changed. The findings are kept beside the Qt builds, in
the user's cache (BANDIVO_LINT_CACHE, by default $XDG_CACHE_HOME/bandivo/lint-tidy), so that a
new clone at the same place, as continuous integration makes, reuses them too; what no run has
used for a month is removed."""

import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

# The project's own folders: a finding in a header elsewhere (Qt's, the build's generated code)
# is not the project's to mend.
OWN_FOLDERS = ("app", "bench", "colourcode", "fuzz", "packaging", "translations", "ui")

# clang-tidy parses with clang, which under -Wpedantic warns where GCC does not: an empty
# argument list for the variadic part of Qt Test's QSKIP.
EXTRA_ARGUMENTS = ("--extra-arg=-Wno-gnu-zero-variadic-macro-arguments",)


def tracked_files(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                            capture_output=True).stdout
    return {name.decode() for name in listed.split(b"\0") if name}


def compile_commands(root, folders, tracked):
    """The compile command of each tracked source, from the first folder that compiles it."""
    commands = {}
    for folder in folders:
        database = pathlib.Path(folder) / "compile_commands.json"
        if not database.exists():
            continue
        for entry in json.loads(database.read_text()):
            source = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
            if source in tracked and source not in commands:
                command = entry.get("command") or shlex.join(entry["arguments"])
                commands[source] = (folder, command)
    return commands


def digest_of(*parts):
    digest = hashlib.sha256()
    for part in parts:
        digest.update(part if isinstance(part, bytes) else part.encode())
        digest.update(b"\0")
    return digest.hexdigest()


def check(root, source, folder, header_filter, key, cache):
    kept = cache / key
    if kept.exists():
        kept.touch()
        return source, kept.read_text(), True
    run = subprocess.run(["clang-tidy", "--quiet", "-p", folder, f"--header-filter={header_filter}",
                          *EXTRA_ARGUMENTS, os.path.join(root, source)],
                         capture_output=True, text=True, check=False)
    # clang-tidy's own summary ("N warnings generated") goes to the standard error; the findings
    # come on the standard output, and a source it cannot parse makes it fail.
    found = run.stdout if run.returncode == 0 else run.stdout + run.stderr
    if run.returncode == 0:
        kept.write_text(found)
    return source, found, False


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root = os.path.realpath(sys.argv[1])
    folders = [os.path.realpath(folder) for folder in sys.argv[2:]]
    tracked = tracked_files(root)
    commands = compile_commands(root, folders, tracked)
    if not commands:
        sys.exit(f"lint_tidy.py: no build folder among {folders} compiles a source of {root}")

    header_filter = f"^{re.escape(root)}/({'|'.join(OWN_FOLDERS)})/"
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                             text=True).stdout
    shared = digest_of(version, pathlib.Path(root, ".clang-tidy").read_bytes(), header_filter,
                       *EXTRA_ARGUMENTS,
                       *(pathlib.Path(root, name).read_bytes() for name in sorted(tracked)
                         if name.endswith(".h")))
    cache = pathlib.Path(os.environ.get("BANDIVO_LINT_CACHE") or pathlib.Path(
        os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache", "bandivo", "lint-tidy"))
    cache.mkdir(parents=True, exist_ok=True)
    forgotten = time.time() - 30 * 24 * 3600
    for kept in cache.iterdir():
        if kept.stat().st_mtime < forgotten:
            kept.unlink()

    findings = 0
    reused = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        jobs = [pool.submit(check, root, source, folder, header_filter,
                            digest_of(shared, command,
                                      pathlib.Path(root, source).read_bytes()), cache)
                for source, (folder, command) in sorted(commands.items())]
        for job in concurrent.futures.as_completed(jobs):
            source, found, from_cache = job.result()
            reused += from_cache
            if found.strip():
                findings += 1
                print(found, end="" if found.endswith("\n") else "\n")
    unchecked = sorted(name for name in tracked if name.endswith(".cpp") and name not in commands)
    print(f"clang-tidy: {len(commands)} sources checked ({reused} unchanged since the last run), "
          f"{findings} with findings")
    if unchecked:
        # The other platforms' files, which no Linux build compiles.
        print(f"clang-tidy: not compiled here, not checked: {' '.join(unchecked)}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

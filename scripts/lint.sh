#!/usr/bin/env bash
# Checks what tools can check of the house's rules, and fails on any finding: every C++ file
# formatted by the committed .clang-format, clang-tidy's committed checks (.clang-tidy) on every
# C++ source the build compiles, and shellcheck (.shellcheckrc) on every shell script. It builds
# what the test command builds first, since clang-tidy reads the headers the build generates,
# and checks again only the sources that changed since its last run.
# Environment: BANDIVO_BUILD_DIR (default build), as for the test command.
set -euo pipefail
# shellcheck disable=SC2034 # read by setup.sh: the tests' sources are checked too
BANDIVO_TEST_TOOLS=1
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bandivo_install_lists lint
cd "$BANDIVO_ROOT"
status=0

mapfile -d '' -t sources < <(git ls-files -z '*.cpp' '*.h')
if clang-format --dry-run --Werror "${sources[@]}"; then
    echo "clang-format: ${#sources[@]} files as formatted"
else
    status=1
fi

# The scripts are named .sh, or are known by their first line.
scripts=()
while IFS= read -r -d '' file; do
    case $file in
    *.sh) scripts+=("$file") ;;
    *.py | *.cpp | *.h | *.txt | *.md) ;;
    *) [ -f "$file" ] && head -n 1 "$file" | grep -q -E '^#!.*\b(ba)?sh\b' && scripts+=("$file") ;;
    esac
done < <(git ls-files -z)
if shellcheck "${scripts[@]}"; then
    echo "shellcheck: ${#scripts[@]} scripts without a finding"
else
    status=1
fi

# The fuzzer is compiled only by its own build, with clang, where it has been built.
folders=("$BANDIVO_BUILD_DIR")
[ -e "$BANDIVO_ROOT/build-fuzz/compile_commands.json" ] && folders+=("$BANDIVO_ROOT/build-fuzz")
python3 "$BANDIVO_ROOT/scripts/lint_tidy.py" "$BANDIVO_ROOT" "${folders[@]}" || status=1
exit "$status"

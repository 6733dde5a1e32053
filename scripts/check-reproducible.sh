#!/usr/bin/env bash
# Fails when the generated files in the project are not exactly what their makers make: the art
# (every file below assets/art/ and assets/library/, drawn by the art scripts in
# tools/art-preview/) and the screenshots in docs/ (made by the game and the renderer tests).
# Works on a copy of the project's files as they stand, so nothing here is touched; every
# generated file is removed from the copy first, so a file that nothing makes any more fails
# too. Names each file that differs.
#
#     bash scripts/check-reproducible.sh [build folder]    (default build/ci, built already)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build/ci}" && pwd)
game=$build/velmorix
tests=$build/tests/velmorix_sdl_tests
for f in "$game" "$tests"; do
    [ -x "$f" ] || { echo "reproducible: $f is missing: build it first" >&2; exit 2; }
done

# The art scripts, each the owner of its own folders below assets/art/ and of its library files.
art_scripts=(make_art intro_art select_art config_art gallery_art interlude_art)

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z | tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$copy"
cd "$copy"
# A commit of the copy holds the files as they were: what the makers change shows against it.
git init -q
git add -A
git -c user.name=check -c user.email=check@localhost -c commit.gpgsign=false \
    commit -q --no-verify -m "as they stand"

generated=(assets/art assets/library docs/screenshot.png docs/screenshots)
rm -rf assets/art assets/library docs/screenshot.png
find docs/screenshots -name '*.png' -delete

export PYTHONDONTWRITEBYTECODE=1
for s in "${art_scripts[@]}"; do
    python3 "tools/art-preview/$s.py" >/dev/null
done
# The screenshots: the game's own runs, then the screens only the renderer tests draw (the end
# screen from a record with every star and the level select of a game with 23 levels open,
# which a run of the game from a fresh record never has).
bash tools/art-preview/screenshots.sh "$game" >/dev/null
VELMORIX_SHOTS=docs/screenshots "$tests" --gtest_brief=1 \
    --gtest_filter='InterludeRender.*:BallsGalleryRender.*:EndScreenRender.*:LevelSelectRender.*' \
    >/dev/null

changed=$(git status --porcelain --untracked-files=all -- "${generated[@]}")
if [ -n "$changed" ]; then
    echo "reproducible: these files are not what their makers make (M changed, D no longer made," >&2
    echo "?? made but not in the project):" >&2
    echo "$changed" >&2
    echo "Remake them with the art scripts in tools/art-preview/ and" \
        "tools/art-preview/screenshots.sh (see docs/art.md and the README)." >&2
    exit 1
fi
echo "reproducible: $(git ls-files -- "${generated[@]}" | wc -l) generated files are" \
    "exactly what their makers make"

#!/usr/bin/env bash
# Remakes the screenshots the README and docs/ show, with the game itself (build it first:
# cmake --preset release && cmake --build --preset release).
#
#     bash tools/art-preview/screenshots.sh [path/to/velmorix]
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/release/velmorix}
shots=tools/art-preview/shots
out=docs/screenshots

"$game" --level 77 --input docs/screenshot-input.txt --screenshot docs/screenshot.png --ticks 230
for n in 1 4 12 44 100; do
    "$game" --level "$n" --screenshot "$out/setup-level-$n.png" --ticks 80
done
# Level 1 from its entry to the next level's: a dip in the blue pot, a solve in one dip
# (three stars), a solve in two (two stars and retry), and next.
"$game" --level 1 --screenshot "$out/level-entry.png" --ticks 40
"$game" --level 1 --input "$shots/dip.txt" --screenshot "$out/level-dip.png" --ticks 64
"$game" --level 1 --input "$shots/solve.txt" --screenshot "$out/level-solved-box.png" --ticks 150
"$game" --level 1 --input "$shots/solve.txt" --screenshot "$out/level-stars.png" --ticks 240
"$game" --level 1 --input "$shots/solve-in-two.txt" --screenshot "$out/level-stars-retry.png" --ticks 300
"$game" --level 1 --input "$shots/solve-and-next.txt" --screenshot "$out/level-next-entry.png" --ticks 312
# The feet: level 10 solved with one star (the worn feet inside the closed box, the retry
# button clear of the cogwheel); level 44 with the feet on and once hammered (stage 2).
"$game" --level 10 --input "$shots/feet-solve-in-six.txt" --screenshot "$out/level-feet-solved.png" --ticks 420
"$game" --level 44 --input "$shots/feet-hammer-once.txt" --screenshot "$out/level-feet-hammered.png" --ticks 110
# The level select of a first game, and just after its shake button. The game opens with the
# logo splash, a pause and the title intro: each script skips the intro at tick 200, so the
# level select's own ticks start there.
"$game" --input "$shots/select.txt" --screenshot "$out/level-select.png" --ticks 260
"$game" --input "$shots/select-shake.txt" --screenshot "$out/level-select-shake.png" --ticks 227
# The settings screen (sound effects switched off) and the info screen, their overlays gone.
"$game" --input "$shots/settings.txt" --screenshot "$out/settings.png" --ticks 245
"$game" --input "$shots/info.txt" --screenshot "$out/info.png" --ticks 245
# The end screen is drawn by its renderer test, from a record with every star (see the README).
# The logo splash and the title intro at each of its frames.
for shot in splash:60 intro-frame1:150 intro-frame2:250 intro-frame3:350 intro-frame4:470 intro-closing-logo:545; do
    "$game" --screenshot "$out/${shot%%:*}.png" --ticks "${shot#*:}"
done

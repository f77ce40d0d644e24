#!/usr/bin/env bash
# Makes the game's screenshot set, headless, at 540x960 and 1080x1920:
#   tools/screenshots.sh DIR        writes DIR/540x960/*.png and DIR/1080x1920/*.png
# Each screen is played from a fresh data folder by a short script of taps and keys, and the game
# state is checked before the picture is taken, so a set that shows the wrong thing fails instead.
# The program is $ZEPHYRTILES_PROGRAM, else build/release/zephyrtiles (built when it is missing).
# $ZEPHYRTILES_SCREENSHOT_SIZES (e.g. "540x960 960x540 1080x2400") takes other window sizes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if (($# != 1)); then
  echo "usage: tools/screenshots.sh DIR" >&2
  exit 2
fi
out=$1
program=${ZEPHYRTILES_PROGRAM:-}
if [[ -z $program ]]; then
  "$root/scripts/deps.sh"
  build=$root/build/release
  [[ -f $build/build.ninja ]] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHYRTILES_TESTS=OFF >/dev/null
  cmake --build "$build" --target zephyrtiles >&2
  program=$build/zephyrtiles
fi
[[ -x $program ]] || { echo "screenshots.sh: no program at $program" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# A player past the tutorial on level LEVEL (1-based) with CURRENCY coins.
player() {
  local level=$(($1 - 1)) currency=$2
  printf '{"floats":{"Currency":%s.0},"ints":{"level":%d,"currentLevel":%d,"TutorialDone":1}}\n' \
    "$currency" "$level" "$level"
}

# shot NAME SIZE PREFS EXPECT: plays the script on stdin from a data folder holding PREFS (empty:
# a new player), then checks that the state line printed just before the picture holds every
# fragment of EXPECT (separated by '|').
shot() {
  local name=$1 size=$2 prefs=$3 expect=$4
  local data=$work/$size-$name
  mkdir -p "$data" "$out/$size"
  [[ -z $prefs ]] || printf '%s' "$prefs" >"$data/prefs.json"
  { cat; printf 'state\nscreenshot %s\nquit\n' "$out/$size/$name.png"; } >"$data/script.txt"
  # A fixed day, so that the daily puzzle is the same in every set.
  "$program" --headless --seed 1 --today 2026-12-26 --size "$size" --data-dir "$data" \
    --script "$data/script.txt" \
    >"$data/state.jsonl" 2>"$data/stderr.txt" ||
    { cat "$data/stderr.txt" >&2; echo "screenshots.sh: $size/$name: the game failed" >&2; exit 1; }
  local state fragment
  state=$(tail -n 1 "$data/state.jsonl")
  IFS='|' read -ra fragments <<<"$expect"
  for fragment in "${fragments[@]}"; do
    [[ $state == *"$fragment"* ]] ||
      { echo "screenshots.sh: $size/$name: the state has no $fragment" >&2; exit 1; }
  done
  [[ -s $out/$size/$name.png ]] || { echo "screenshots.sh: $size/$name: no picture" >&2; exit 1; }
  # The PNG header's width and height, big-endian, at bytes 16 to 23.
  local header
  header=$(od -An -tu1 -j16 -N8 "$out/$size/$name.png" | tr -s ' \n' ' ')
  read -r w3 w2 w1 w0 h3 h2 h1 h0 <<<"$header"
  local got=$((w3 << 24 | w2 << 16 | w1 << 8 | w0))x$((h3 << 24 | h2 << 16 | h1 << 8 | h0))
  [[ $got == "$size" ]] || { echo "screenshots.sh: $size/$name: the picture is $got" >&2; exit 1; }
}

# Level two played with a tip bought first: CAT and DOG by keys, a win of two stars.
helped_win='wait 2
press TipButton
wait 1
key Escape
key c
key 1
wait 0.4
key a
key 2
wait 0.4
key t
key 3
wait 0.4
key Enter
wait 2
key d
key 1
wait 0.4
key o
key 2
wait 0.4
key g
key 3
wait 0.4
key Enter
wait 5'

# Level one's tutorial, by keys: T, O and W into slots 1 to 3, then O and W swapped.
tutorial_word='wait 3
key t
key 1
wait 0.4
key o
key 2
wait 0.4
key w
key 3
wait 0.4
key 2
key 3
wait 0.4'

# T, R and E into slots 1 to 3 on level 5.
tre=$'wait 2\nkey t\nkey 1\nwait 0.4\nkey r\nkey 2\nwait 0.4\nkey e\nkey 3\nwait 0.4'

# Ten deals on level 20 fill the board and stack the cards three deep.
ten_deals=$(printf 'wait 2\n'; for _ in $(seq 10); do printf 'key Space\nwait 1\n'; done)

for size in ${ZEPHYRTILES_SCREENSHOT_SIZES:-540x960 1080x1920}; do
  shot 01-level-start "$size" "$(player 5 0)" '"gameState":"Start"|"Level":4,' <<<'wait 2'
  shot 02-stacked-cards "$size" "$(player 20 0)" '"left":0' <<<"$ten_deals"
  shot 03-selected-card "$size" "$(player 5 0)" '"selection":{' <<<$'wait 2\nkey e\nwait 0.5'
  shot 04-word-completing "$size" "" '"gameState":"Finish"' <<<"$tutorial_word"$'\nkey Enter\nwait 0.45'
  shot 05-hammer-mode "$size" "$(player 5 0)" '"hammerActive":true' <<<$'wait 2\nkey F2\nwait 0.5'
  shot 06-locks "$size" "$(player 5 120)" '"currency":120.0' <<<'wait 2'
  shot 07-win-panel "$size" "" '"win":true' <<<"$tutorial_word"$'\nkey Enter\nwait 4'
  shot 08-purchase-panel "$size" "$(player 20 0)" '"letter":true' <<<"$ten_deals"$'\nkey Space\nwait 1'
  shot 09-tutorial-hand "$size" "" '"Level":0,|"handShown":true|"caption":"Tap T"' <<<'wait 5'
  shot 10-tip "$size" "$(player 6 1200)" '"tip":["card' <<<$'wait 2\npress TipButton\nwait 1'
  shot 11-rejected-word "$size" "$(player 5 0)" '"notice":"Not a word"' <<<"$tre"$'\nkey Enter\nwait 0.25'
  shot 12-goal "$size" "$(player 5 0)" '"blanks":["_____","TREE"]' <<<"$tre"$'\nkey e\nkey 4\nwait 0.4\nkey Enter\nwait 1.2'
  shot 13-tutorial-caption "$size" "" '"caption":"Swap these two to spell TWO"|"handShown":true' \
    <<<"${tutorial_word%$'\nkey 2\nkey 3\nwait 0.4'}"$'\nwait 0.6'
  shot 14-confirm-restart "$size" "$(player 5 0)" '"confirm":{"choices":["KEEP PLAYING","RESTART"]' \
    <<<$'wait 2\nkey e\nkey 1\nwait 0.5\nkey Ctrl+r\nwait 0.3'
  shot 15-win-two-stars "$size" "$(player 2 1200)" '"stars":[true,true,false]' <<<"$helped_win"
  shot 16-definition "$size" "" '"definition":{"text":"noun: the cardinal number|"word":"TWO"}' \
    <<<"$tutorial_word"$'\nkey Enter\nwait 4\npress WinWordsWord1\nwait 0.5'
  shot 17-statistics "$size" "" '"statistics":true|"levelsWon":1,|"longestWord":"TWO"' \
    <<<"$tutorial_word"$'\nkey Enter\nwait 6\nkey F7\nwait 0.5'
  shot 18-daily "$size" "$(player 5 0)" '"dailyPlaying":"2026-12-26"|"levelInfo":"Daily 26 Dec"' \
    <<<$'wait 2\nkey F4\nwait 2'
done
echo "screenshots.sh: $(find "$out" -name '*.png' | wc -l) screenshots in $out"

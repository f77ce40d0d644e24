#!/usr/bin/env bash
# Installs the game as a user would and plays the installed copy headless from another folder.
#   run-installed.sh deb BUILD SCRIPT     the .deb that CPack makes, unpacked with dpkg -x
#   run-installed.sh prefix BUILD SCRIPT  cmake --install into a prefix, then the prefix moved
# SCRIPT must win level one and go on to level two. Also checks that the progress goes to the
# player's data folder and not into the install, and that the program without its assets, or
# given a wrong --assets, stops with exit status 2 and a message naming the folder. Checks the
# layout Debian wants (the program in games/, a manual page for every option, the package's
# documents, an icon with an alpha channel), the .deb's font taken from fonts-dejavu-core, and lintian's
# verdict on the .deb when lintian is installed.
set -euo pipefail
mode=$1
build=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "run-installed.sh ($mode): $*" >&2
  exit 1
}

case $mode in
  deb)
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
      { cat "$work/cpack.log" >&2; fail "cpack failed"; }
    debs=("$work"/package/zephyrtiles_*.deb)
    [[ -f ${debs[0]} ]] || fail "cpack made no zephyrtiles_*.deb"
    dpkg-deb --field "${debs[0]}" Package | grep -qx zephyrtiles || fail "not the game's package"
    dpkg -x "${debs[0]}" "$work/root"
    root=$work/root/usr
    # The font is the system's: a link to the file of a package the .deb depends on. The
    # unpacked root gets that package's folder, as an install would have it.
    font=$root/share/zephyrtiles/fonts/DejaVuSans-Bold.ttf
    [[ -L $font ]] || fail "the font is not a link to the system's"
    target=$(realpath -m "$font")
    system_font=/usr${target#"$root"}
    [[ $target == "$root"/* ]] || fail "the font links outside the package's root: $target"
    owner=$(dpkg-query -S "$system_font" 2>/dev/null | cut -d: -f1) ||
      fail "$system_font, the font's link target, belongs to no installed package"
    dpkg-deb --field "${debs[0]}" Depends | tr ',' '\n' | grep -qx " *$owner\( (.*)\)\?" ||
      fail "the .deb does not depend on $owner, which has its font"
    mkdir -p "$(dirname "$target")"
    ln -s "$system_font" "$target"
    # The libraries the program opens when it first draws, which no NEEDED entry names.
    for library in libSDL2-2.0.so.0 libSDL2_ttf-2.0.so.0; do
      path=$(ldconfig -p | awk -v l="$library" '$1 == l { print $NF; exit }')
      [[ -n $path ]] || fail "$library is not installed here"
      owner=$(dpkg-query -S "$(realpath "$path")" 2>/dev/null | head -1 | cut -d: -f1) ||
        fail "$library belongs to no installed package"
      dpkg-deb --field "${debs[0]}" Depends | tr ',' '\n' | grep -qx " *$owner\( (.*)\)\?" ||
        fail "the .deb does not depend on $owner, which has $library"
    done
    if command -v lintian >/dev/null; then
      # Errors, warnings and pedantic tags. Not the informational ones: the spelling check
      # reads the compiler's merged string tails, which change with the build type.
      lintian --pedantic "${debs[0]}" >"$work/lintian.txt" 2>&1 || true
      # As root lintian says so first, whatever the package.
      grep -v '^running with root privileges is not recommended!$' "$work/lintian.txt" \
        >"$work/lintian-tags.txt" || true
      if [[ -s $work/lintian-tags.txt ]]; then
        cat "$work/lintian-tags.txt" >&2
        fail "lintian is not clean"
      fi
    else
      echo "run-installed.sh (deb): lintian is not installed, the .deb's lint is not checked" >&2
    fi
    ;;
  prefix)
    cmake --install "$build" --prefix "$work/first" >"$work/install.log" ||
      { cat "$work/install.log" >&2; fail "cmake --install failed"; }
    # Nothing may know where it was installed: the prefix moves and the game still runs.
    mv "$work/first" "$work/root"
    root=$work/root
    font=$root/share/zephyrtiles/fonts/DejaVuSans-Bold.ttf
    [[ -f $font && ! -L $font ]] || fail "a prefix install does not carry its own font"
    ;;
  *)
    fail "mode is deb or prefix"
    ;;
esac

program=$root/games/zephyrtiles
[[ -x $program ]] || fail "no program at $program"
[[ ! -e $root/bin ]] || fail "something installed in bin/: $(ls "$root/bin")"
[[ -f $root/share/zephyrtiles/levels.json ]] || fail "no assets under share/zephyrtiles"
grep -qx 'Exec=zephyrtiles' "$root/share/applications/zephyrtiles.desktop" ||
  fail "no desktop entry that starts the game"
icon=$root/share/icons/hicolor/256x256/apps/zephyrtiles.png
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "no PNG icon"
# The colour type of the header: 6 is RGBA, a picture that can be transparent.
[[ $(od -An -tu1 -j25 -N1 "$icon" | tr -d ' ') == 6 ]] || fail "the icon has no alpha channel"

# A manual page in section 6 that names every option the program's usage lists, and the
# package's copyright and changelog.
page=$root/share/man/man6/zephyrtiles.6.gz
gzip -t "$page" 2>/dev/null || fail "no compressed manual page at $page"
gzip -dc "$page" | sed 's/\\-/-/g' >"$work/page.txt"
options=$("$program" --help | grep -o -- '--[a-z-]*' | sort -u)
[[ -n $options ]] || fail "the usage lists no options"
for option in $options; do
  grep -qF -- "$option" "$work/page.txt" || fail "the manual page does not describe $option"
done
[[ -s $root/share/doc/zephyrtiles/copyright ]] || fail "no copyright file"
gzip -dc "$root/share/doc/zephyrtiles/changelog.gz" 2>/dev/null | head -1 | grep -q '^zephyrtiles (' ||
  fail "no changelog"

# The player's environment: a home of their own, no data folder asked for, another folder.
mkdir -p "$work/home" "$work/elsewhere"
find "$work/root" | sort >"$work/installed.txt"
(
  cd "$work/elsewhere"
  env -u ZEPHYRTILES_DATA_DIR -u XDG_DATA_HOME HOME="$work/home" \
    "$program" --headless --seed 1 --script "$script" >"$work/states.jsonl" 2>"$work/stderr.txt"
) || { cat "$work/stderr.txt" >&2; fail "the installed game failed"; }
mapfile -t states <"$work/states.jsonl"
((${#states[@]} == 2)) || fail "expected two state lines, got ${#states[@]}"
[[ ${states[0]} == *'"gameState":"Finish"'* && ${states[0]} == *'"win":true'* ]] ||
  fail "level one was not won: ${states[0]:0:300}"
[[ ${states[1]} == *'"Level":1,'* && ${states[1]} == *'"gameState":"Start"'* ]] ||
  fail "next did not start level two: ${states[1]:0:300}"
[[ -f $work/home/.local/share/zephyrtiles/prefs.json ]] || fail "no progress in the data folder"
find "$work/root" | sort | cmp -s - "$work/installed.txt" || fail "the game wrote into its install"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the game wrote into the working folder"

# Without its assets beside it, and with a wrong --assets, it stops and says where it looked.
expect_stop() {
  local what=$1 folder=$2
  shift 2
  local status=0
  "$@" --headless --data-dir "$work/data" >/dev/null 2>"$work/stop.txt" || status=$?
  ((status == 2)) || fail "$what: exit status $status, expected 2"
  grep -qF "$folder" "$work/stop.txt" || fail "$what: the message does not name $folder"
}
cp "$program" "$work/alone"
expect_stop "a program without assets" "$work/assets" "$work/alone"
expect_stop "a missing --assets folder" "$work/nowhere" "$program" --assets "$work/nowhere"
expect_stop "an --assets folder without assets" "$work/home" "$program" --assets "$work/home"
echo "run-installed.sh ($mode): ok"

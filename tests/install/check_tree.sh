#!/usr/bin/env bash
# The installed files fit together as a desktop and a reader meet them: the
# menu entry starts an installed command and shows an installed icon in
# every size the artwork is drawn in; the metainfo launches that entry and
# names the installed commands; each command has its manual page, which
# names it; the installed engine answers --version with the version the
# pages and the metainfo give.
# Usage: check_tree.sh <prefix> <commands folder under it> <artwork folder> <version>
set -uo pipefail
export LC_ALL=C
prefix=$1 games=$2 artwork=$3 version=$4
status=0
fail() {
  echo "$*"
  status=1
}

# The value of a key of the desktop entry's main group.
entry_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry"
}

commands=$(cd "$prefix/$games" && ls)
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}

exec_command=$(entry_key Exec | awk '{print $1}')
grep -qxF "$exec_command" <<< "$commands" ||
  fail "Exec=$exec_command is none of the installed commands: $(echo $commands)"

icon=$(entry_key Icon)
for drawn in "$artwork"/soribe-*.png; do
  size=${drawn##*-}
  size=${size%.png}
  file=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
  if [ ! -f "$file" ]; then
    fail "Icon=$icon: no $file"
  elif [ "$(od -An -tu4 --endian=big -j16 -N8 "$file" | xargs)" != "$size $size" ]; then
    fail "$file is not $size by $size pixels"
  fi
done

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo[0]}")
[ "$launchable" = "$(basename "$entry")" ] ||
  fail "the metainfo launches '$launchable', the desktop entry is $(basename "$entry")"
[ "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "${metainfo[0]}").desktop" = "$(basename "$entry")" ] ||
  fail "the metainfo's id is not the desktop entry's name"
provided=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "${metainfo[0]}" | sort)
[ "$provided" = "$commands" ] ||
  fail "the metainfo provides $(echo $provided), the commands installed are $(echo $commands)"
newest=$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, not $version"

pages=$(cd "$prefix/share/man/man6" && ls | sed 's/\.6\.gz$//' | sort)
[ "$pages" = "$commands" ] ||
  fail "the manual pages are $(echo $pages), the commands installed are $(echo $commands)"
for page in $pages; do
  text=$(zcat "$prefix/share/man/man6/$page.6.gz")
  title=$(sed -n 's/\\-/-/g;s/^\.TH \([^ ]*\) 6 [^ ]* "\([^"]*\)".*/\L\1\E|\2/p' <<< "$text")
  [ "$title" = "$page|soribe $version" ] ||
    fail "$page.6 is titled '$title', not '$page|soribe $version'"
  name=$(sed -n '/^\.SH NAME/{n;s/ \\-.*//;s/\\-/-/g;p}' <<< "$text")
  [ "$name" = "$page" ] || fail "$page.6 names '$name'"
  for seen in $(sed -n 's/^\.BR \(.*\) (6).*/\1/p' <<< "$text" | sed 's/\\-/-/g'); do
    grep -qxF "$seen" <<< "$pages" || fail "$page.6 refers to $seen(6), which is not installed"
  done
done

engine=$prefix/$games/soribe-engine
answer=$("$engine" --version) || fail "$engine --version failed"
[ "$answer" = "soribe-engine $version" ] ||
  fail "soribe-engine --version answers '$answer', not 'soribe-engine $version'"
exit $status

#!/usr/bin/env bash
# The installed files fit together as a desktop and a reader meet them: the
# menu entry starts an installed command and shows an installed icon in
# every size the artwork is drawn in; it opens the file types that the
# installed type file defines, and its command line takes the file; the
# metainfo launches that entry and names the installed commands and those
# types; each command has its manual page, which names it; the installed
# engine answers --version with the version the pages and the metainfo
# give.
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

# The saved games' type: one type file, named after the entry as the
# metainfo's id is.
types_files=("$prefix"/share/mime/packages/*.xml)
[ ${#types_files[@]} -eq 1 ] || fail "not one type file: ${types_files[*]}"
[ "$(basename "${types_files[0]}" .xml).desktop" = "$(basename "$entry")" ] ||
  fail "the type file $(basename "${types_files[0]}") is not named after the desktop entry"
defined=$(sed -n 's|.*<mime-type type="\([^"]*\)".*|\1|p' "${types_files[0]}" | sort)
[ -n "$defined" ] || fail "${types_files[0]} defines no type"
opened=$(entry_key MimeType | tr ';' '\n' | sed '/^$/d' | sort)
[ "$opened" = "$defined" ] ||
  fail "MimeType=$(entry_key MimeType) names $(echo $opened), the type file defines $(echo $defined)"
# A desktop entry passes files only through a field code. xdg-open and
# GLib add the file when it has none, so the start from a file manager
# cannot tell; other launchers need not.
grep -qE '(^| )%[fFuU]( |$)' <<< "$(entry_key Exec)" ||
  fail "Exec=$(entry_key Exec) takes no file (%f, %F, %u or %U), yet the entry opens $(echo $opened)"

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo[0]}")
[ "$launchable" = "$(basename "$entry")" ] ||
  fail "the metainfo launches '$launchable', the desktop entry is $(basename "$entry")"
[ "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "${metainfo[0]}").desktop" = "$(basename "$entry")" ] ||
  fail "the metainfo's id is not the desktop entry's name"
provided=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "${metainfo[0]}" | sort)
[ "$provided" = "$commands" ] ||
  fail "the metainfo provides $(echo $provided), the commands installed are $(echo $commands)"
mediatypes=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "${metainfo[0]}" | sort)
[ "$mediatypes" = "$defined" ] ||
  fail "the metainfo provides the types $(echo $mediatypes), the type file defines $(echo $defined)"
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

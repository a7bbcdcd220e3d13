# shellcheck shell=bash
# Sourced by the tests that open saved games as a desktop does: lays out a
# desktop of the test's own in the work folder, with the installed menu
# entry and type file as its only programs and types besides the system's
# base types, and its databases built by the tools a package's triggers
# run. Sets desktop_env, the variables that point xdg-utils and the game
# at it, for the caller's env "${desktop_env[@]}" COMMAND. The installed
# prefix is left as installed and the machine's own desktop folders
# unread, so that an installed package cannot stand in for the build.
# Usage: source scratch_desktop.sh <prefix> <commands folder under it> <work folder>
# Exits 77 (skipped) when the tools are not installed.
scratch_prefix=$1 scratch_games=$2 scratch_work=$3
# xdg-mime's generic backend asks mimetype (File::MimeInfo) for a file's
# type; without it, it asks file(1), which knows nothing of installed types.
for tool in xdg-mime mimetype update-mime-database update-desktop-database; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done

cmake -E remove_directory "$scratch_work"
mkdir -p "$scratch_work"
for folder in home data share config config-dirs cache state runtime; do
  mkdir -m 700 "$scratch_work/$folder"
done
cp -R "$scratch_prefix/share/applications" "$scratch_prefix/share/mime" "$scratch_work/share/"
# The base types, which the saved games' type must not lose to.
if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
  cp /usr/share/mime/packages/freedesktop.org.xml "$scratch_work/share/mime/packages/"
fi

# XDG_CURRENT_DESKTOP=X-Generic makes xdg-mime and xdg-open take their
# generic path, the shared MIME database and the desktop entries' own
# MimeType keys, whatever desktop runs the tests; XDG_CONFIG_DIRS hides
# /etc/xdg's mimeapps.list, and BROWSER=false keeps xdg-open from trying a
# browser when it finds no entry for a file.
desktop_env=(
  HOME="$scratch_work/home"
  XDG_DATA_HOME="$scratch_work/data"
  XDG_DATA_DIRS="$scratch_work/share"
  XDG_CONFIG_HOME="$scratch_work/config"
  XDG_CONFIG_DIRS="$scratch_work/config-dirs"
  XDG_CACHE_HOME="$scratch_work/cache"
  XDG_STATE_HOME="$scratch_work/state"
  XDG_RUNTIME_DIR="$scratch_work/runtime"
  XDG_CURRENT_DESKTOP=X-Generic
  XDG_MENU_PREFIX=
  BROWSER=false
  PATH="$scratch_prefix/$scratch_games:$PATH"
  LC_ALL=C.UTF-8
)

# Each tool is quiet unless a file it reads is wrong.
if ! scratch_said=$(env "${desktop_env[@]}" update-mime-database "$scratch_work/share/mime" 2>&1 &&
  env "${desktop_env[@]}" update-desktop-database "$scratch_work/share/applications" 2>&1) ||
  [ -n "$scratch_said" ]; then
  echo "FAILED: the databases of the installed files built with complaints:"
  echo "$scratch_said"
  exit 1
fi

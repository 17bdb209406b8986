#!/usr/bin/env bash
# Set-up, build of the program files, install into the program folder, then
# start Ostelio from there.
#
#     bash scripts/run.sh [FOLDER]
#
# The program folder is ~/Ostelio, or FOLDER when given: the program files
# and the user's data side by side, outside the build tree, so that removing
# build/ never takes a record with it. Installing replaces the program files
# and never touches a data file; a folder without a Password file gets one
# with the initial password. Only the program is built, not the tests and
# benchmarks. Without a display, the program starts on a virtual display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(realpath -m "${1:-$HOME/Ostelio}")"

bash "$here/scripts/setup.sh" program_files

# The program folder used to be build/bin. A new program folder takes over
# the data files left there (copies: the originals stay where they are). The
# Password file alone is no sign of use: the full build writes one there.
if [ ! -e "$folder" ]; then
  mkdir -p -m 700 "$folder"
  former="$here/build/bin"
  shopt -s nullglob
  data=()
  for path in "$former"/*.ric "$former"/{Clienti.pro,Magazzino.pro,Ostelio.ini,Logo.bmp,Ricevuta.pdf,Questura} \
              "$former"/Cliente_* "$former"/*.xls; do
    if [ -e "$path" ]; then data+=("$path"); fi
  done
  shopt -u nullglob
  if [ ${#data[@]} -gt 0 ]; then
    cp -a "${data[@]}" "$folder/"
    if [ -e "$former/unins000.dll" ]; then cp -a "$former/unins000.dll" "$folder/"; fi
    echo "The data files of the former program folder $former were copied into $folder."
  fi
fi

cmake --install "$here/build" --component program --prefix "$folder" >/dev/null
echo "Program folder: $folder"
cd "$folder"

# Qt warns when the session names no private runtime folder; give it one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="/tmp/runtime-$(id -un)"
  if ! mkdir -p -m 700 "$XDG_RUNTIME_DIR" 2>/dev/null || [ ! -O "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
  fi
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$folder/ostelio"
fi

# No display: a virtual one (Xvfb) on the first free display number from 99,
# the program on it, both left running in the background.
display_number=99
while :; do
  if [ ! -e "/tmp/.X$display_number-lock" ]; then
    ready="$(mktemp)"
    setsid Xvfb ":$display_number" -displayfd 3 -screen 0 1366x768x24 -nolisten tcp \
      3>"$ready" </dev/null >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
      if [ -s "$ready" ] || ! kill -0 "$xvfb" 2>/dev/null; then break; fi
      sleep 0.1
    done
    if [ -s "$ready" ]; then rm -f "$ready"; break; fi
    rm -f "$ready"
    kill "$xvfb" 2>/dev/null || true
  fi
  display_number=$((display_number + 1))
  if [ "$display_number" -gt 199 ]; then
    echo "No display found, and the virtual display (Xvfb) could not be started." >&2
    exit 1
  fi
done
display=":$display_number"
log="$XDG_RUNTIME_DIR/ostelio-$display_number.log"
DISPLAY="$display" setsid "$folder/ostelio" </dev/null >"$log" 2>&1 &
program=$!
sleep 1
if ! kill -0 "$program" 2>/dev/null; then
  echo "Ostelio stopped at once; its messages:" >&2
  cat "$log" >&2
  kill "$xvfb" 2>/dev/null || true
  exit 1
fi
cat <<EOM
No display found: Ostelio is running on the virtual display $display (1366x768).
  Look at it:  import -display $display -window root ostelio.png
  Stop it:     kill $program $xvfb
Its messages go to $log.
EOM

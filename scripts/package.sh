#!/usr/bin/env bash
# Set-up, build of the program files, then the Debian package of Ostelio,
# build/ostelio_<version>_amd64.deb: the program files under /opt/ostelio, the
# launcher "ostelio" that starts each user's ~/Ostelio, the desktop entry and
# the icon.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh" program_files
log="$here/build/package.log"
package=""
if cpack --config "$here/build/CPackConfig.cmake" -B "$here/build" >"$log" 2>&1; then
  package="$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log")"
fi
if [ -z "$package" ]; then
  cat "$log" >&2
  echo "The package was not built." >&2
  exit 1
fi
echo "Package: $package"
as_root=""
if [ "$(id -u)" -ne 0 ]; then as_root="sudo "; fi
echo "Install it with:  ${as_root}apt install $package"

#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix, checks the installed
# files, and starts the installed desktop program offscreen: it must keep
# running and read its Contact ID code files from share/vr8q2.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/vr8q2 bin/vr8q2-cli bin/vr8q2-sim share/vr8q2/cid.PL share/vr8q2/cid.eng \
         share/applications/vr8q2.desktop share/icons/hicolor/64x64/apps/vr8q2.png \
         share/mime/packages/vr8q2-configuration.xml; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vr8q2.desktop"
fi
grep -qx "Exec=vr8q2 %f" "$prefix/share/applications/vr8q2.desktop"
grep -qx "Icon=vr8q2" "$prefix/share/applications/vr8q2.desktop"
# The desktop entry opens the type the package declares for *.r8j.
mime=application/x-vr8q2-configuration
grep -qx "MimeType=$mime;" "$prefix/share/applications/vr8q2.desktop"
grep -q "type=\"$mime\"" "$prefix/share/mime/packages/vr8q2-configuration.xml"
grep -q 'glob pattern="\*.r8j"' "$prefix/share/mime/packages/vr8q2-configuration.xml"
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/mime/packages/vr8q2-configuration.xml"
fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime" >/dev/null
  grep -q "$mime:\*.r8j" "$prefix/share/mime/globs" || { echo "*.r8j is not $mime"; exit 1; }
fi
# --help and --version print and end without a window, even without a display.
help=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/vr8q2" --help)
grep -q "Użycie: vr8q2" <<<"$help"
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/vr8q2" --version | grep -q "^vr8q2 "
"$prefix/bin/vr8q2-cli" --help | grep -q "report FILE"

# A user of its own: settings and data folder in the temporary root.
export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_HOME=$root/home/.local/share
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
trace=$root/opened
launcher=()
if command -v strace >/dev/null; then launcher=(strace -qq -e trace=openat -o "$trace"); fi
# In Polish whatever the machine's locale: the Polish program reads cid.PL.
(cd "$root" && exec "${launcher[@]}" "$prefix/bin/vr8q2" --lang pl) &
started=$!
sleep 4
program=$started
if ((${#launcher[@]})); then program=$(pgrep -P "$started" || true); fi
if [ -z "$program" ] || ! kill -0 "$program" 2>/dev/null; then
  echo "the installed program did not keep running"
  exit 1
fi
kill "$program"
wait "$started" || true
if ((${#launcher[@]})); then
  grep -q "$prefix/bin/../share/vr8q2/cid.PL\|$prefix/share/vr8q2/cid.PL" "$trace" || {
    echo "the installed program did not read share/vr8q2/cid.PL"; grep cid "$trace" || true; exit 1; }
fi
echo "installed and started: $prefix"

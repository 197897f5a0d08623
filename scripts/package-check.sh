#!/usr/bin/env bash
# Builds the Debian package from a release build folder (default build/)
# and checks it: the files it holds (the same as `cmake --install` puts
# under a prefix), the menu entry, lintian, the dependencies, and an
# unpacked copy that runs: simplex-cli --version, a solve of an installed
# example, and a start from the menu that makes the user's working folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/simplex_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
echo "Package: $deb"

# Every file the package must hold, below the prefix.
expected_files() {
  local programs=(simplex-cli simplex-gui)
  [[ -x "$build/bin/simplex-convert" ]] && programs+=(simplex-convert)
  for p in "${programs[@]}"; do
    echo "bin/$p"
    echo "share/man/man1/$p.1.gz"
  done
  echo share/applications/simplex.desktop
  echo share/doc/simplex/changelog.gz
  echo share/doc/simplex/copyright
  echo share/icons/hicolor/128x128/apps/simplex.png
  echo share/icons/hicolor/48x48/apps/simplex.png
  echo share/icons/hicolor/scalable/apps/simplex.svg
  echo share/mime/packages/simplex.xml
  echo share/simplex/VIDURO.HLP
  (cd "$root/examples" && find . -type f | sed 's|^\./|share/simplex/examples/|')
}
expected_files | sort > "$work/expected"
dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./usr/||' | sort > "$work/package"
diff -u "$work/expected" "$work/package" || { echo "The package's files differ from the list"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$work/installed"
diff -u "$work/expected" "$work/installed" || { echo "cmake --install puts other files"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate --no-hints "$work/root/usr/share/applications/simplex.desktop"
grep -qx 'Categories=Education;Math;' "$work/root/usr/share/applications/simplex.desktop"
grep -qx 'MimeType=application/x-simplex-data;text/x-lp;text/x-mps;' "$work/root/usr/share/applications/simplex.desktop"
grep -qx 'StartupNotify=true' "$work/root/usr/share/applications/simplex.desktop"
for p in simplex-cli simplex-gui; do
  man -l "$work/root/usr/share/man/man1/$p.1.gz" 2>&1 >/dev/null | { ! grep .; } || { echo "man: $p.1"; exit 1; }
done

# lintian: no errors (its own exit status; warnings are listed).
lintian_status=0
lintian --fail-on error "$deb" > "$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root' "$work/lintian" || true
[[ $lintian_status -eq 0 ]] || { echo "lintian reports errors"; exit 1; }

# The dependencies computed from the linked libraries can be installed.
apt-get install --simulate --no-install-recommends "$deb" >/dev/null

# The unpacked programs run.
bin="$work/root/usr/bin"
[[ "$("$bin/simplex-cli" --version)" == "simplex-cli $version" ]]
[[ "$("$bin/simplex-gui" --version)" == "simplex-gui $version" ]]
mkdir "$work/solve"
(cd "$work/solve" && LC_ALL=C "$bin/simplex-cli" --check "$work/root/usr/share/simplex/examples/example1.dat" > out)
diff -u "$root/tests/packaging/example1.check.stdout" "$work/solve/out"
[[ -s "$work/solve/Tavq.tmp" ]]

# A start from the menu entry's command line: the working folder appears in
# the data home with the installed examples (the program is then stopped).
# The field code %f (the file the desktop opens) is left out: none here.
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/simplex.desktop" | sed 's/ %f$//')
mkdir -p "$work/home"
status=0
(cd "$work" && HOME="$work/home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen PATH="$bin:$PATH" \
  timeout 10 $exec_line) >/dev/null 2>&1 || status=$?
[[ $status -eq 124 ]] || { echo "the program started from the menu ended with $status"; exit 1; }
diff <(ls "$work/root/usr/share/simplex/examples") <(ls "$work/home/.local/share/simplex")
echo "Package checked."

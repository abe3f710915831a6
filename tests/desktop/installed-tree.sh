#!/usr/bin/env bash
# Checks of the installation, one a call:
#   installed-tree.sh CHECK BUILD_DIR SCRATCH APP_ID BINDIR DATADIR
# "install" installs the build into SCRATCH/prefix, the other checks read it from there;
# "package" makes the Debian package in SCRATCH/package and runs it unpacked. Nothing
# outside SCRATCH is written: settings go to SCRATCH/CHECK/config.
set -euo pipefail
check=$1 build=$2 scratch=$3 id=$4 bindir=$5 datadir=$6
prefix=$scratch/prefix
# Checks may run at once: each keeps its own files.
export XDG_CONFIG_HOME=$scratch/$check/config XDG_DATA_HOME=$scratch/$check/data
export QT_QPA_PLATFORM=offscreen
work=$scratch/$check
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The installed files, relative to the prefix.
installed_files() {
  local b=$1 d=$2
  printf '%s\n' "$b/kolvex" "$b/kolvex-passes" \
    "$d/kolvex/Napoveda.htm" "$d/kolvex/Kolvex.htm" "$d/kolvex/Noaa.tle" \
    "$d/kolvex/Help.htm" "$d/kolvex/Links.htm" "$d/kolvex/kolvex_en.qm" \
    "$d/applications/$id.desktop" "$d/metainfo/$id.metainfo.xml" \
    "$d/icons/hicolor/scalable/apps/$id.svg" "$d/icons/hicolor/48x48/apps/$id.png" \
    "$d/icons/hicolor/128x128/apps/$id.png" "$d/icons/hicolor/256x256/apps/$id.png" \
    "$d/man/man1/kolvex.1.gz" "$d/man/man1/kolvex-passes.1.gz" \
    "$d/doc/kolvex/copyright" "$d/doc/kolvex/changelog.Debian.gz"
}

# What a tree must not hold: the verification tool among the programs, a placeholder address.
check_nothing_extra() {
  local root=$1 b=$2
  [ ! -e "$root/$b/kolvex-ephemeris" ] || fail "kolvex-ephemeris is installed in $b"
  local placeholders
  placeholders=$(grep -rl --binary-files=text 'example\.org' "$root" || true)
  [ -z "$placeholders" ] || fail "example.org in: $placeholders"
}

# The manual pages and the Debian changelog, compressed, say what they are.
check_documents() {
  local root=$1 d=$2
  zcat "$root/$d/man/man1/kolvex.1.gz" | grep -q '^\.TH KOLVEX 1 ' || fail "kolvex.1 is no manual page"
  zcat "$root/$d/man/man1/kolvex-passes.1.gz" | grep -q '^\.TH KOLVEX\\-PASSES 1 ' ||
    fail "kolvex-passes.1 is no manual page"
  zcat "$root/$d/doc/kolvex/changelog.Debian.gz" | head -1 | grep -q '^kolvex ([0-9.]*) ' ||
    fail "changelog.Debian.gz does not begin with the package's entry"
  grep -q '^License: Expat$' "$root/$d/doc/kolvex/copyright" || fail "copyright names no licence"
}

# The table of the sample as a given kolvex-passes prints it, with the settings' defaults.
passes_table() {
  local tool=$1 sample=$2
  shift 2
  "$tool" --tle "$sample" --all --start "31.5.2026 12:00" --days 1 --precision 10 "$@"
}

# The table of an installed or unpacked tool must be the build's table, byte for byte.
check_passes() {
  local tool=$1 sample=$2
  [ -x "$tool" ] || fail "$tool is not there"
  passes_table "$tool" "$sample" >"$work/installed.txt"
  passes_table "$build/tools/kolvex-passes/kolvex-passes" "$sample" \
    --settings "$work/no-such-settings.ini" >"$work/built.txt" 2>/dev/null
  grep -q '^NOAA 20 ' "$work/installed.txt" || fail "no pass of NOAA 20 in $work/installed.txt"
  cmp "$work/installed.txt" "$work/built.txt" || fail "the installed table differs from the build's"
}

case $check in
  install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;
  files)
    while read -r f; do
      [ -f "$prefix/$f" ] || fail "$prefix/$f was not installed"
    done < <(installed_files "$bindir" "$datadir")
    check_nothing_extra "$prefix" "$bindir"
    check_documents "$prefix" "$datadir"
    ;;
  program-build)
    # A build of the two programs alone, as ./run.sh makes one, installs as it is.
    source=$(cd "$(dirname "$0")/../.." && pwd)
    cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_TESTS=OFF \
      -DKOLVEX_BENCH=OFF >/dev/null
    install -D "$build/app/kolvex" "$work/build/app/kolvex"
    install -D "$build/tools/kolvex-passes/kolvex-passes" "$work/build/tools/kolvex-passes/kolvex-passes"
    # Building the programs makes the English translation they carry; it is installed too.
    install -D "$build/i18n/kolvex_en.qm" "$work/build/i18n/kolvex_en.qm"
    cmake --install "$work/build" --prefix "$work/prefix" >/dev/null ||
      fail "cmake --install of a build of the programs alone"
    while read -r f; do
      [ -f "$work/prefix/$f" ] || fail "$work/prefix/$f was not installed"
    done < <(installed_files "$bindir" "$datadir")
    ;;
  desktop-entry)
    out=$(desktop-file-validate "$prefix/$datadir/applications/$id.desktop" 2>&1) ||
      fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    for key in 'GenericName\[cs\]' 'Comment\[cs\]' GenericName Comment; do
      grep -q "^$key=." "$prefix/$datadir/applications/$id.desktop" || fail "no $key in the entry"
    done
    grep -qx "Icon=$id" "$prefix/$datadir/applications/$id.desktop" || fail "the entry names another icon"
    ;;
  metainfo)
    metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    [ "$id" = "${id,,}" ] || fail "the AppStream ID $id is not lower-case"
    grep -qxF "  <id>$id</id>" "$metainfo" || fail "the component's ID is not $id"
    # What the program does today, not only its first table.
    for feature in OMM 'updated from their source' 'Doppler shift' calendar rotctld; do
      grep -q "$feature" "$metainfo" || fail "the description does not mention $feature"
    done
    ;;
  icons)
    for size in 48 128 256; do
      info=$(file -b "$prefix/$datadir/icons/hicolor/${size}x$size/apps/$id.png")
      [[ $info == "PNG image data, $size x $size,"* ]] || fail "${size}x$size icon is: $info"
    done
    ;;
  passes)
    check_passes "$prefix/$bindir/kolvex-passes" "$prefix/$datadir/kolvex/Noaa.tle"
    ;;
  help)
    out=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C "$prefix/$bindir/kolvex" --paths)
    grep -qxF "Nápověda: $prefix/$datadir/kolvex/Napoveda.htm" <<<"$out" || fail "help page: $out"
    grep -qxF "Odkazy: $prefix/$datadir/kolvex/Kolvex.htm" <<<"$out" || fail "links page: $out"
    grep -qxF "Vzorek: $prefix/$datadir/kolvex/Noaa.tle" <<<"$out" || fail "sample: $out"
    # In English, the English pages, named by the installed translation.
    out=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 "$prefix/$bindir/kolvex" --paths)
    grep -qxF "Help: $prefix/$datadir/kolvex/Help.htm" <<<"$out" || fail "English help page: $out"
    grep -qxF "Links: $prefix/$datadir/kolvex/Links.htm" <<<"$out" || fail "English links page: $out"
    ;;
  package)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    debs=("$work"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no package in $work/package"
    contents=$(dpkg-deb -c "${debs[0]}" | awk '{print $6}')
    while read -r f; do
      grep -qxF "./usr/$f" <<<"$contents" || fail "./usr/$f is not in the package"
    done < <(installed_files bin share)
    grep -q 'kolvex-ephemeris' <<<"$contents" && fail "kolvex-ephemeris is in the package"
    maintainer=$(dpkg-deb -f "${debs[0]}" Maintainer)
    [[ $maintainer == *Kolvex* ]] || fail "the maintainer does not name the project: $maintainer"
    dpkg-deb -f "${debs[0]}" | grep -q 'example\.org' && fail "example.org in the control fields"
    depends=$(dpkg-deb -f "${debs[0]}" Depends)
    for d in libqt6core6 libqt6widgets6 libc6 qt6-qpa-plugins; do
      grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
    done
    dpkg-deb -x "${debs[0]}" "$work/unpacked"
    check_nothing_extra "$work/unpacked/usr" bin
    check_documents "$work/unpacked/usr" share
    check_passes "$work/unpacked/usr/bin/kolvex-passes" "$work/unpacked/usr/share/kolvex/Noaa.tle"
    ;;
  *)
    fail "unknown check $check"
    ;;
esac

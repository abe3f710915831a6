#!/usr/bin/env bash
# A picture of the main window after a run, for checking by eye: starts kolvex on a
# virtual display (Xvfb) in a scratch folder with the bundled sample as Noaa.tle and a
# Sat.ini that computes five of its satellites at start (30.05.2026 12:00, zone +2),
# waits for the start-up display and the run, and saves the screen as a PNG. With
# --pass the window of the table's first pass opens over it after the run (sky plot and
# track table), on a larger screen; with --map the world map opens at start (kolvex --map) and
# the picture is of its window alone.
# Needs xvfb, x11-apps (xwd) and netpbm. Usage: app/screenshot.sh [--pass|--map] [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
screen=800x520x24
arguments=()
if [[ ${1:-} == --pass ]]; then
  shift
  export KOLVEX_SHOW_PASS=1
  screen=1280x800x24
elif [[ ${1:-} == --map ]]; then
  shift
  # The main window aside, where it does not cover the map (Qt's -geometry is the first window's).
  arguments=(--map -geometry +1100+0)
  screen=1920x800x24
fi
build=${1:-build}
out=$(realpath -m "${2:-kolvex-screenshot.png}")
work=$(mktemp -d)
trap 'kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/app/kolvex" "$build"/app/*.htm "$work/"
cp data/Noaa.tle "$work/Noaa.tle"
cat > "$work/Sat.ini" <<'EOF'
[Pozorovatel]
Misto=Trinec
Sirka= 49.6610
Delka= 18.6780
SirkaSJ=0
DelkaVZ=0
NadmVyska=350
CasPasmo=2
[Cas]
PocDen_den=30
PocDen_mesic=5
PocDen_rok=2026
Pochod_hodina=12
Pochod_minuta=0
DelkaDnu=1
DelkaHodin=0
PresnostCasu=10
Obzor=5
[Ruzne]
Vypocet=1
Tisk=0
Ohlasovat=0
Cas=0
TrideniSat=1
TrideniPol=0
FontName=Courier New
FontSize=10
FontStyle=0
[Druzice]
Soubor=Noaa.tle
Pocet=5
d1=METEOR-M 2
d2=METOP-B
d3=SUOMI NPP
d4=NOAA 20 (JPSS-1)
d5=METEOSAT-11 (MSG-4)
[Tisk]
Soubor=sat.txt
EOF

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$fd"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
(cd "$work" && exec ./kolvex "${arguments[@]}") &
app_pid=$!
sleep "${KOLVEX_SCREENSHOT_WAIT:-8}"  # three seconds of about box, then the run
window=(-root)
[[ ${arguments[0]:-} == --map ]] && window=(-name Mapa)
xwd "${window[@]}" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out"
echo "$out"

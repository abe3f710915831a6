#!/usr/bin/env bash
# Renders the PNG icons from kolvex.svg (Debian package librsvg2-bin); run after
# changing the drawing and commit the results.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128 256; do
  rsvg-convert -w "$size" -h "$size" kolvex.svg -o "kolvex-$size.png"
done

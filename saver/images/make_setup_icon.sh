#!/bin/sh
# Draws setupWindow's icon (setup_icon.ico): a football on a red tile with
# a yellow "+" badge (settings), at 48, 32 and 16 pixels. Needs ImageMagick.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The master drawing, 256 x 256 pixels.
convert -size 256x256 xc:none \
  -fill '#c8102e' -stroke '#7a0a1c' -strokewidth 8 -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill white -stroke black -strokewidth 8 -draw 'circle 128,128 128,30' \
  -fill black -stroke black -strokewidth 4 \
  -draw 'polygon 128,92 162,117 149,157 107,157 94,117' \
  -strokewidth 8 \
  -draw 'line 128,92 128,34' -draw 'line 162,117 215,100' -draw 'line 149,157 182,204' \
  -draw 'line 107,157 74,204' -draw 'line 94,117 41,100' \
  -fill '#f2c500' -stroke '#5a4600' -strokewidth 6 -draw 'circle 200,200 200,160' \
  -fill '#5a4600' -stroke none -draw 'rectangle 182,194 218,206' -draw 'rectangle 194,182 206,218' \
  "$work/master.png"

for size in 48 32 16; do
  convert "$work/master.png" -filter Lanczos -resize "${size}x${size}" "$work/icon$size.png"
done
convert "$work/icon48.png" "$work/icon32.png" "$work/icon16.png" setup_icon.ico

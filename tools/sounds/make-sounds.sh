#!/usr/bin/env bash
# Makes the app's sounds from sounds.tsv: spoken rows with espeak-ng's Arabic voice, tones with sox,
# all normalised by sox and encoded by lame with fixed options. Each result is kept in the cache
# folder under a hash of its row, this script and the tool versions, so every build kind reuses it.
#   make-sounds.sh TABLE OUT_DIR CACHE_DIR
set -euo pipefail
table=$1
out=$2
cache=$3/sounds
script=${BASH_SOURCE[0]}

for tool in espeak-ng:espeak-ng sox:sox lame:lame; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "make-sounds: ${tool%%:*} not found: install the Debian package ${tool##*:}" >&2
    exit 1
  fi
done
versions="$(espeak-ng --version | head -n1) $(sox --version) $(lame --version | head -n1)"
mkdir -p "$cache"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_one() {
  local kind=$1 what=$2 target=$3
  case "$kind" in
    speak)
      # Fixed voice, speed and pitch; espeak-ng has no randomness.
      espeak-ng -v sem/ar -s 130 -p 45 -w "$work/raw.wav" -- "$what"
      ;;
    tone)
      # shellcheck disable=SC2086  # the table gives the synth arguments as words
      sox -R -n -r 22050 -c 1 -b 16 "$work/raw.wav" $what
      ;;
    *)
      echo "make-sounds: unknown kind $kind" >&2
      return 1
      ;;
  esac
  # Mono 22.05 kHz, leading and trailing silence cut, peak at -1 dB; -R keeps dither repeatable.
  sox -R "$work/raw.wav" -r 22050 -c 1 -b 16 "$work/clean.wav" \
    silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse norm -1
  lame --silent --noreplaygain -m m -b 64 --resample 22.05 "$work/clean.wav" "$target"
}

count=0
while IFS=$'\t' read -r file kind what; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  case "$file" in
    /*|*..*) echo "make-sounds: bad file name $file" >&2; exit 1 ;;
  esac
  key=$(printf '%s\n%s\t%s\t%s\n%s' "$(cat "$script")" "$file" "$kind" "$what" "$versions" | sha256sum | cut -c1-64)
  cached="$cache/$key.mp3"
  if [[ ! -s "$cached" ]]; then
    make_one "$kind" "$what" "$work/new.mp3"
    mv "$work/new.mp3" "$cached.tmp$$"
    mv "$cached.tmp$$" "$cached"
  fi
  mkdir -p "$out/$(dirname "$file")"
  cp "$cached" "$out/$file.tmp$$"
  mv "$out/$file.tmp$$" "$out/$file"
  count=$((count + 1))
done < "$table"
echo "make-sounds: $count sounds in $out"

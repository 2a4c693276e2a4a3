#!/bin/sh
# Measures every sound under a folder (default assets/sounds): format, length,
# peak and RMS level, and the level of the first and last millisecond (clicks), and
# flags files that clip, are silent or start or end abruptly.
dir=${1:-"$(dirname "$0")/../../assets/sounds"}
printf '%-44s %6s %5s %2s %7s %7s %7s %7s %s\n' file secs rate ch peak_dB rms_dB head_dB tail_dB flags
find "$dir" -type f \( -name '*.wav' -o -name '*.mp3' \) | LC_ALL=C sort | while IFS= read -r f; do
    secs=$(soxi -D "$f")
    rate=$(soxi -r "$f")
    ch=$(soxi -c "$f")
    stats=$(sox "$f" -n stats 2>&1)
    peak=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
    rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
    head=$(sox "$f" -n trim 0 0.001 stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    tail=$(sox "$f" -n reverse trim 0 0.001 stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    flags=$(awk -v p="$peak" -v r="$rms" -v h="$head" -v t="$tail" -v s="$secs" 'BEGIN {
        out = "";
        if (p + 0 > -0.5) out = out " CLIP?";
        if (r == "-inf" || r + 0 < -45) out = out " SILENT?";
        if (h != "-inf" && h + 0 > -30) out = out " HEAD";
        if (t != "-inf" && t + 0 > -30) out = out " TAIL";
        print out }')
    rel=${f#"$dir"/}
    printf '%-44s %6.2f %5s %2s %7s %7s %7s %7s%s\n' "$rel" "$secs" "$rate" "$ch" "$peak" "$rms" "$head" "$tail" "$flags"
done

#!/usr/bin/env bash
# The speed table: quandrel-batch print beside the peer label program's
# glabels-3-batch, each printing a business card 1 and 99 sheets into a
# PDF, then opening a 10,000-object design and the main window's start-up.
#
#   bench/speed_table.sh [BUILD_FOLDER]        (default: build)
#
# Needs a build with -DQUANDREL_BUILD_BENCH=ON, GNU time (/usr/bin/time) and
# poppler-utils. RUNS=N sets the runs per figure (default 5; the median is
# shown). BASELINE=path/to/quandrel-batch adds a column for another build of
# ours, to compare before and after a change. The peer is Debian's glabels
# package (bash scripts/setup-debian.sh glabels); without it its columns show
# "-" and the rest is measured. Wall times depend on what else the machine
# runs; the CPU times (user + system) less so.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-5}
batch=$build/src/quandrel-batch
for tool in "$batch" "$build/bench/speed_fixtures" "$build/bench/bench_startup"; do
  [ -x "$tool" ] || { echo "missing $tool: build with -DQUANDREL_BUILD_BENCH=ON" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: bash scripts/setup-debian.sh time" >&2; exit 2; }
peer=$(command -v glabels-3-batch || true)
[ -n "$peer" ] || echo "glabels-3-batch is not installed (bash scripts/setup-debian.sh glabels): the peer's columns are left out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
cp "$root/bench/speed/picture.png" "$root/bench/speed/typical.glabels" "$work/"
"$build/bench/speed_fixtures" "$work" "$work/picture.png" >/dev/null

# measure COMMAND...: runs the command RUNS times in the work folder and
# prints "wall-ms cpu-ms peak-kilobytes" of the run with the median wall time.
measure() {
  local i start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    (cd "$work" && /usr/bin/time -f '%M %U %S' -o "$work/usage" "$@" >"$work/stdout" 2>"$work/stderr") \
      || { echo "failed: $*" >&2; cat "$work/stderr" >&2; exit 1; }
    end=$(date +%s%N)
    tail -n 1 "$work/usage" | awk -v ms=$(( (end - start) / 1000000 )) '{ printf "%d %d %d\n", ms, ($2 + $3) * 1000, $1 }'
  done | sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2) { print }'
}

size_kb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.1f", a / b; else printf "-" }'; }

# Pictures drawn and pictures stored (distinct objects) in a PDF.
pictures() {
  pdfimages -list "$1" 2>/dev/null | awk 'NR > 2 { drawn++; stored[$11 " " $12] = 1 }
    END { n = 0; for (k in stored) n++; printf "%d drawn, %d stored", drawn, n }'
}

# The PDF must read cleanly in poppler.
check_pdf() {
  pdfinfo "$1" >/dev/null 2>"$work/pdferr" && [ ! -s "$work/pdferr" ] || { echo "poppler: $1: $(cat "$work/pdferr")" >&2; exit 1; }
}

mb() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }

echo
echo "Speed table, $(date -u +%Y-%m-%d), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1 /proc/loadavg), median of $runs runs"
echo
header='| card, sheets | ours ms | peer ms | peer/ours | ours CPU ms | peer CPU ms | peer/ours | ours MB | peer MB | ours KB | peer KB | peer/ours |'
rule='|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|'
if [ -n "${BASELINE:-}" ]; then header="$header before ms | before KB |"; rule="$rule--:|--:|"; fi
echo "$header"
echo "$rule"
declare -A peer_ms peer_cpu peer_mb peer_kb
for sheets in 1 99; do
  if [ -n "$peer" ]; then
    read -r ms cpu kb < <(measure "$peer" -s "$sheets" -o "peer-$sheets.pdf" typical.glabels)
    peer_ms[$sheets]=$ms
    peer_cpu[$sheets]=$cpu
    peer_mb[$sheets]=$(mb "$kb")
    peer_kb[$sheets]=$(size_kb "$work/peer-$sheets.pdf")
  fi
done
for design in typical every-kind; do
  for sheets in 1 99; do
    out="$design-$sheets.pdf"
    read -r ms cpu kb < <(measure "$batch" print "$design.QDL" "$out" --sheets "$sheets")
    check_pdf "$work/$out"
    ours_kb=$(size_kb "$work/$out")
    row="| $design, $sheets | $ms | ${peer_ms[$sheets]:--} | $(ratio "${peer_ms[$sheets]:-0}" "$ms") | $cpu | ${peer_cpu[$sheets]:--} | $(ratio "${peer_cpu[$sheets]:-0}" "$cpu") | $(mb "$kb") | ${peer_mb[$sheets]:--} | $ours_kb | ${peer_kb[$sheets]:--} | $(ratio "${peer_kb[$sheets]:-0}" "$ours_kb") |"
    if [ -n "${BASELINE:-}" ]; then
      read -r before_ms _ _ < <(measure "$BASELINE" print "$design.QDL" "before-$out" --sheets "$sheets")
      row="$row $before_ms | $(size_kb "$work/before-$out") |"
    fi
    echo "$row"
  done
done
echo
[ -n "$peer" ] && echo "The peer prints its own typical card (typical.glabels) in every row."
for design in typical every-kind; do
  echo "Pictures in $design-99.pdf: $(pictures "$work/$design-99.pdf")"
done
[ -n "$peer" ] && echo "Pictures in the peer's 99-sheet PDF: $(pictures "$work/peer-99.pdf")"
echo
read -r ms cpu kb < <(measure "$batch" info objects-10000.QDL)
echo "Opening a 10,000-object design ($(size_kb "$work/objects-10000.QDL") KB) with quandrel-batch info: $ms ms ($cpu ms CPU), peak $(mb "$kb") MB"
read -r ms cpu kb < <(measure "$build/bench/bench_startup")
first_paint=$(for ((i = 0; i < runs; i++)); do "$build/bench/bench_startup" 2>/dev/null | sed 's/.*: \([0-9.]*\) ms.*/\1/'; done | sort -n | awk -v n="$runs" 'NR == int((n + 1) / 2) { print }')
echo "Main window start-up to first paint ($QT_QPA_PLATFORM): $first_paint ms from main(); the whole process $ms ms ($cpu ms CPU), peak $(mb "$kb") MB"

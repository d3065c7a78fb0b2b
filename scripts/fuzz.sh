#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one or all of them from
# their seed corpora.
#   scripts/fuzz.sh [TARGET|all] [SECONDS | runs=N]    (default: all, 60 seconds each)
# TARGET is one of: design pictures metafile rtf ini. A run stops after the
# given seconds or number of executions, or at the first finding. New inputs
# are kept in build-fuzz/corpus/TARGET; findings land in build-fuzz/findings,
# and the script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
limit="${2:-60}"
targets=(design pictures metafile rtf ini)
[ "$target" = all ] || targets=("$target")
case "$limit" in
  runs=*) stop=(-runs="${limit#runs=}") ;;
  *) stop=(-max_total_time="$limit") ;;
esac

bash scripts/setup-debian.sh clang libclang-rt-14-dev
export CCACHE_BASEDIR="$PWD"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDREL_FUZZ=ON \
  -DQUANDREL_BUILD_TESTS=OFF -DQUANDREL_BUILD_BENCH=OFF >/dev/null
for t in "${targets[@]}"; do
  cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$t"
done

# Seeds: the design, rich text and settings files kept beside the targets,
# and the program's own art for the picture decoders (whose first byte picks
# the decoder: 0 BMP, 3 PCX) and the metafile players.
seeds=build-fuzz/seeds
mkdir -p build-fuzz/findings "$seeds"/{design,rtf,ini,pictures,metafile}
for kind in design rtf ini; do cp fuzz/seeds/$kind/* "$seeds/$kind/"; done
for f in resources/art/*/*.bmp; do { printf '\x00'; cat "$f"; } > "$seeds/pictures/$(basename "$f")"; done
for f in resources/art/*/*.pcx; do { printf '\x03'; cat "$f"; } > "$seeds/pictures/$(basename "$f")"; done
cp resources/art/*/*.wmf "$seeds/metafile/"

# The targets write their scratch files under TMPDIR: keep them in memory.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  echo "== fuzz_$t, stopping at ${limit}"
  LSAN_OPTIONS=suppressions="$PWD/fuzz/lsan.supp" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    "build-fuzz/fuzz/fuzz_$t" "$corpus" "$seeds/$t" "${stop[@]}" -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -timeout=25 -artifact_prefix="build-fuzz/findings/$t-" -print_final_stats=1
done

#!/usr/bin/env bash
# Runs the fuzz targets of the readers at length, under the address, leak and undefined-behaviour sanitizers, and
# reports what each reached. What they find is kept in build/fuzz/findings, and the corpus grows from run to run.
# Usage: tools/fuzz.sh [--minutes N] [--parallel N] [profile|sheet|remote_answer|template ...]
set -euo pipefail
source "$(dirname "$0")/common.sh"

minutes=10
parallel=3
targets=()
while (($# > 0)); do
    case $1 in
    --minutes) minutes=$2 && shift 2 ;;
    --parallel) parallel=$2 && shift 2 ;;
    -*) echo "Usage: $0 [--minutes N] [--parallel N] [TARGET...]" >&2 && exit 2 ;;
    *) targets+=("$1") && shift ;;
    esac
done
((${#targets[@]} > 0)) || targets=(profile sheet remote_answer template)

install_packages
build fuzz "${targets[@]/#/fuzz_}"

out=$root/build/fuzz
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer)
python3 "$root/tests/fuzz/make_seeds.py" "$root" "$out/seeds"
mkdir -p "$out/logs" "$out/findings"

run() {
    local target=$1 corpus=$out/corpus/$1
    mkdir -p "$corpus"
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ASAN_SYMBOLIZER_PATH=$symbolizer \
        "$out/fuzz_$target" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/findings/$target-" "$corpus" "$out/seeds/$target" \
        >"$out/logs/$target.log" 2>&1; then
        echo ok >"$out/logs/$target.result"
    else
        echo failed >"$out/logs/$target.result"
    fi
}

echo "Fuzzing ${targets[*]} for $minutes minutes each, $parallel at a time; logs in $out/logs" >&2
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n || true
    done
    run "$target" &
done
wait

failed=0
printf '%-14s %-7s %12s %8s %8s %8s\n' target result executions edges features corpus
for target in "${targets[@]}"; do
    log=$out/logs/$target.log
    result=$(cat "$out/logs/$target.result")
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1)
    edges=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$last")
    features=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$last")
    corpus=$(find "$out/corpus/$target" -type f | wc -l)
    printf '%-14s %-7s %12s %8s %8s %8s\n' "$target" "$result" "${executions:-?}" "${edges:-?}" "${features:-?}" "$corpus"
    if [[ $result != ok ]]; then
        failed=1
        grep -E '^(==[0-9]+==ERROR|SUMMARY|.*artifact_prefix|Test unit written)' "$log" | head -5 >&2 || true
    fi
done
exit $failed

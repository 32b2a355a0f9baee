# shellcheck shell=bash
# What the benchmark scripts share: running a benchmark program and reading the processor time of each
# of its benchmarks, and the median of the times of several rounds. Sourced, not run; the caller sets
# BENCH_WORK to a scratch folder of its own.

# Runs the command given after FILE (a benchmark program and its arguments, possibly behind a command
# such as taskset) and adds the processor time of one iteration of each benchmark it ran to FILE, one
# "name<TAB>time<TAB>unit" a line, read from the program's JSON report (one key a line). A failed run
# ends the caller's comparison, showing the end of what it wrote.
bench_run_times() {
  local file=$1
  shift
  if ! "$@" --benchmark_out="$BENCH_WORK/run.json" --benchmark_out_format=json \
    >/dev/null 2>"$BENCH_WORK/errors" </dev/null; then
    echo "$* failed:" >&2
    tail -n 5 "$BENCH_WORK/errors" >&2
    return 1
  fi
  awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { name = value($0); kind = ""; time = ""; unit = "" }
    /"run_type":/ { kind = value($0) }
    /"cpu_time":/ { time = value($0) }
    /"time_unit":/ { unit = value($0) }
    /^    }/ { if (kind == "iteration") print name "\t" time "\t" unit }' "$BENCH_WORK/run.json" >>"$file"
}

# The median of each benchmark's times in FILE (the rounds of bench_run_times), one
# "name<TAB>time<TAB>unit" a line, sorted by name.
bench_medians() {
  sort -t "$(printf '\t')" -k1,1 -k2,2g "$1" | awk -F'\t' '
    function flush() { if (n > 0) print name "\t" (n % 2 ? times[(n + 1) / 2] : (times[n / 2] + times[n / 2 + 1]) / 2) "\t" unit }
    $1 != name { flush(); name = $1; n = 0 }
    { times[++n] = $2; unit = $3 }
    END { flush() }'
}

# The names of the benchmarks of PROGRAM that FILTER picks, one a line.
bench_names() {
  "$1" --benchmark_filter="$2" --benchmark_list_tests 2>/dev/null </dev/null
}

# Prints, for each benchmark in both NEW_FILE and OLD_FILE (bench_medians of two ways of running it,
# named NEW and OLD in the heading), the two times, their unit and the ratio NEW / OLD, marking a ratio
# above HIGH "slower" and one below LOW "faster"; then the geometric mean of the ratios, how many lie
# beyond LOW to HIGH, and how many benchmarks only one of the two ran.
# Usage: bench_ratio_table NEW OLD LOW HIGH NEW_FILE OLD_FILE
bench_ratio_table() {
  printf "%-60s %12s %12s %-3s %6s\n" "benchmark" "$1" "$2" "" "ratio"
  awk -F'\t' -v new="$1" -v old="$2" -v low="$3" -v high="$4" '
    function ns(time, unit) { return time * (unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1) }
    NR == FNR { base[$1] = ns($2, $3); base_unit[$1] = $3; next }
    !($1 in base) { only_new++; next }
    { seen[$1] = 1 }
    base[$1] > 0 {
      ratio = ns($2, $3) / base[$1]
      mark = ratio > high ? "  slower" : ratio < low ? "  faster" : ""
      printf "%-60s %12.4g %12.4g %-3s %6.2f%s\n", $1, $2, base[$1] / ns(1, $3), $3, ratio, mark
      sum += log(ratio); n++
      if (ratio > high) above++
      if (ratio < low) below++
    }
    END {
      if (n == 0) exit 1
      for (name in base) if (!(name in seen)) only_old++
      printf "\n%d benchmarks: %s / %s %.3f on the geometric mean; %d above %s, %d below %s", n, new, old, exp(sum / n), above, high, below, low
      if (only_new + only_old > 0) printf "; %d run only by %s, %d only by %s", only_new, new, only_old, old
      printf "\n"
    }' "$6" "$5"
}

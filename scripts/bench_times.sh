# shellcheck shell=bash
# What the benchmark scripts share: running a benchmark program and noting what each of its benchmarks
# gave (its processor time of one iteration, its counters, its error), and the report that compares two
# ways of running the same benchmarks round by round. Sourced, not run; the caller sets BENCH_WORK to a
# scratch folder of its own.
#
# The figures are noted in one file of samples, one a line, fields apart by tabs:
#   L side program benchmark                  the side's build of the program has the benchmark
#   T side program benchmark round time unit  its processor time of one iteration in that round
#   C side program benchmark round name value one of its counters (the work it did) in that round
#   E side program benchmark round message    it gave no time in that round, and why

# The --benchmark_filter that picks the benchmark NAME alone: the name matched whole, as it is written.
bench_exact_filter() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
}

# The names of the benchmarks of PROGRAM that FILTER picks, one a line.
bench_names() {
  "$1" --benchmark_filter="$2" --benchmark_list_tests 2>/dev/null </dev/null
}

# Notes SIDE's build of PROGRAM (its name) as having each benchmark named on standard input.
bench_listed() {
  awk -v side="$1" -v program="$2" '{ print "L\t" side "\t" program "\t" $0 }'
}

# Runs the command given after SIDE, PROGRAM (the program's name for the samples) and ROUND (a benchmark
# program and its arguments, possibly behind a command such as taskset) and adds what each benchmark it
# ran gave to the samples in FILE, read from the program's JSON report (one key a line): its time, its
# counters (not the bytes and items per second the library works out from the time), or the error it
# reported. Returns 1 when the program failed, the end of what it wrote in
# $BENCH_WORK/errors.
bench_run_samples() {
  local file=$1 side=$2 program=$3 round=$4
  shift 4
  rm -f "$BENCH_WORK/run.json"
  if ! "$@" --benchmark_out="$BENCH_WORK/run.json" --benchmark_out_format=json \
    >/dev/null 2>"$BENCH_WORK/errors" </dev/null; then
    return 1
  fi
  awk -v prefix="$side	$program" -v round="$round" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    function key(line) { sub(/^ *"/, "", line); sub(/".*/, "", line); return line }
    BEGIN {
      split("name family_index per_family_instance_index run_name run_type repetitions repetition_index " \
            "threads iterations real_time cpu_time time_unit error_occurred error_message aggregate_name " \
            "aggregate_unit label big_o rms complexity_n bytes_per_second items_per_second", names, " ")
      for (k in names) standard[names[k]] = 1
    }
    /^  "benchmarks": \[/ { in_list = 1; next }
    !in_list { next }
    /^    {/ { name = ""; kind = ""; time = ""; unit = ""; error = ""; counters = 0; next }
    /^      "/ {
      k = key($0); v = value($0)
      if (k == "name") name = v
      else if (k == "run_type") kind = v
      else if (k == "cpu_time") time = v
      else if (k == "time_unit") unit = v
      else if (k == "error_message") error = v
      else if (!(k in standard) && v ~ /^-?[0-9.]+([eE][-+]?[0-9]+)?$/) { counter_name[++counters] = k; counter_value[counters] = v }
      next
    }
    /^    }/ {
      if (kind != "iteration") next
      if (error != "") { print "E\t" prefix "\t" name "\t" round "\t" error; next }
      print "T\t" prefix "\t" name "\t" round "\t" time "\t" unit
      for (c = 1; c <= counters; c++) print "C\t" prefix "\t" name "\t" round "\t" counter_name[c] "\t" counter_value[c]
    }' "$BENCH_WORK/run.json" >>"$file"
}

# Prints, from the samples in FILE of two ways of running the same benchmarks (sides NEW and OLD, named
# so in the headings), for each program and each benchmark both sides have: the median time of each
# side, the median of the ratios NEW / OLD of the rounds (each round's pair ran close together in time,
# so a load that comes and goes weighs on both) and the range of those ratios, marking "slower" where
# every round's ratio lies above HIGH and so does NEW's fastest time against OLD's slowest, and "faster"
# where they all lie below LOW, in three rounds at the least: a benchmark whose figures reach into LOW
# to HIGH either way, or that ran in fewer rounds, is noise as far as these rounds tell (on a busy
# machine a benchmark's own times can move by half from one run to the next, and a few rounds then fall
# on one side by chance). Then, for each program: the geometric mean of its ratios (and its range over
# the rounds), the benchmarks whose median lies past the band unmarked, the counters that differ (whose ranges of values over the rounds do not meet),
# the benchmarks only one side has, and those both have that gave no time (with the error they gave).
# Returns 1 when no benchmark gave a time on both sides.
# Usage: bench_paired_report NEW OLD LOW HIGH FILE
bench_paired_report() {
  awk -F'\t' -v new="$1" -v old="$2" -v low="$3" -v high="$4" '
    function ns(time, unit) { return time * (unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1) }
    # Sorts v[1..n] in place (few values: the rounds).
    function sort(v, n,   i, j, x) {
      for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
    }
    function median(v, n) { sort(v, n); return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
    function side_name(s) { return s == "new" ? new : old }
    function range(a, b) { return a == b ? sprintf("%.6g", a) : sprintf("%.6g..%.6g", a, b) }
    {
      side = $2 == new ? "new" : "old"; key = $3 SUBSEP $4
      if (!($3 in has_program)) { has_program[$3] = 1; programs[++program_count] = $3 }
      if ($1 == "L") {
        if (!(key in named)) { named[key] = 1; order[$3, ++listed_count[$3]] = $4 }
        listed[side, key] = 1
        listed_on[side, $3]++
      } else if ($1 == "T") {
        # Several repetitions of one round count as their mean.
        sum[side, key, $5] += ns($6, $7); count[side, key, $5]++
        if (!(key in unit)) unit[key] = $7
        if ($5 > rounds) rounds = $5
      } else if ($1 == "C") {
        c = side SUBSEP key SUBSEP $6
        if (!(c in low_value) || $7 + 0 < low_value[c]) low_value[c] = $7 + 0
        if (!(c in high_value) || $7 + 0 > high_value[c]) high_value[c] = $7 + 0
        if (!((key, $6) in counter_seen)) { counter_seen[key, $6] = 1; counter_names[key, ++counter_count[key]] = $6 }
      } else if ($1 == "E") {
        if (!((side, key) in error)) error[side, key] = $6
      }
    }
    END {
      compared_all = 0
      for (p = 1; p <= program_count; p++) {
        program = programs[p]
        if (!(("new", program) in listed_on) || !(("old", program) in listed_on)) {
          printf "\n%s: only %s has it, or benchmarks of it that the filter picks:\n", program, (("new", program) in listed_on) ? new : old
          for (i = 1; i <= listed_count[program]; i++) printf "    %s\n", order[program, i]
          continue
        }
        # The names in the order the new side lists them, then those only the old side lists.
        n_names = 0
        for (i = 1; i <= listed_count[program]; i++) names[++n_names] = order[program, i]
        only_new = only_old = no_time = unsure = counters_text = ""
        compared = slower = faster = 0
        delete round_sum; delete round_n
        header_done = 0
        for (i = 1; i <= n_names; i++) {
          name = names[i]; key = program SUBSEP name
          if (!(("new", key) in listed)) { only_old = only_old "\n    " name; continue }
          if (!(("old", key) in listed)) { only_new = only_new "\n    " name; continue }
          n = nn = no = 0
          for (r = 1; r <= rounds; r++) {
            has_new = ("new", key, r) in count; has_old = ("old", key, r) in count
            if (has_new) t_new[++nn] = sum["new", key, r] / count["new", key, r]
            if (has_old) t_old[++no] = sum["old", key, r] / count["old", key, r]
            if (has_new && has_old && sum["old", key, r] > 0) {
              ratio[++n] = (sum["new", key, r] / count["new", key, r]) / (sum["old", key, r] / count["old", key, r])
              round_sum[r] += log(ratio[n]); round_n[r]++
            }
          }
          if (n == 0) {
            why = ""
            for (s = 1; s <= 2; s++) {
              side = s == 1 ? "new" : "old"
              what = (side, key) in error ? "\"" error[side, key] "\"" : side == "new" ? (nn ? "a time" : "no time") : (no ? "a time" : "no time")
              why = why (s == 2 ? "; " : "") side_name(side) ": " what
            }
            no_time = no_time "\n    " name " (" why ")"
            continue
          }
          if (!header_done) {
            printf "\n%s: processor time of one iteration, the median of %d round%s\n", program, rounds, rounds == 1 ? "" : "s"
            printf "  %-56s %11s %11s %-3s %11s  %s\n", "benchmark", new, old, "", new "/" old, "over the rounds"
            header_done = 1
          }
          unit_ns = ns(1, unit[key])
          m_new = median(t_new, nn) / unit_ns; m_old = median(t_old, no) / unit_ns
          lowest = highest = ratio[1]
          for (r = 2; r <= n; r++) { if (ratio[r] < lowest) lowest = ratio[r]; if (ratio[r] > highest) highest = ratio[r] }
          m = median(ratio, n)
          # median() sorted the times of both sides: t_new[1] and t_old[1] are the fastest.
          # Fewer than three rounds show no spread to speak of.
          mark = n < 3 ? "" : lowest > high && t_new[1] > high * t_old[no] ? "slower" : highest < low && t_new[nn] < low * t_old[1] ? "faster" : ""
          if (mark == "slower") slower++
          if (mark == "faster") faster++
          if (mark == "" && (m > high || m < low)) unsure = unsure "\n    " name sprintf(" (%.3f, rounds %.3f..%.3f)", m, lowest, highest)
          line = sprintf("  %-56s %11.4g %11.4g %-3s %11.2f  %-15s %s", name, m_new, m_old, unit[key], m,
                         sprintf("%.2f..%.2f", lowest, highest), mark)
          sub(/ +$/, "", line)
          print line
          log_sum += log(m); compared++
          for (c = 1; c <= counter_count[key]; c++) {
            counter = counter_names[key, c]; a = "new" SUBSEP key SUBSEP counter; b = "old" SUBSEP key SUBSEP counter
            if (!(a in low_value) || !(b in low_value)) {
              counters_text = counters_text "\n    " name "  " counter ": " ((a in low_value) ? range(low_value[a], high_value[a]) : "none") \
                              " | " ((b in low_value) ? range(low_value[b], high_value[b]) : "none")
            } else if (high_value[a] < low_value[b] || high_value[b] < low_value[a]) {
              counters_text = counters_text "\n    " name "  " counter ": " range(low_value[a], high_value[a]) " | " range(low_value[b], high_value[b])
            }
          }
        }
        if (compared > 0) {
          round_low = round_high = ""
          for (r = 1; r <= rounds; r++) {
            if (!(r in round_n)) continue
            g = exp(round_sum[r] / round_n[r])
            if (round_low == "" || g < round_low) round_low = g
            if (round_high == "" || g > round_high) round_high = g
          }
          printf "  %s: %d benchmark%s, %s / %s %.3f on the geometric mean (rounds %.3f..%.3f); %d slower, %d faster\n",
                 program, compared, compared == 1 ? "" : "s", new, old, exp(log_sum / compared), round_low, round_high, slower, faster
        } else {
          printf "\n%s: no benchmark gave a time on both sides\n", program
        }
        log_sum = 0
        if (unsure != "") printf "  Past %.2f..%.2f on the median, but not beyond the noise of these rounds (run them again, with more rounds):%s\n", low, high, unsure
        if (counters_text != "") printf "  Counters that differ (%s | %s):%s\n", new, old, counters_text
        if (only_new != "") printf "  Only %s has:%s\n", new, only_new
        if (only_old != "") printf "  Only %s has:%s\n", old, only_old
        if (no_time != "") printf "  Both have, but gave no time:%s\n", no_time
        compared_all += compared
      }
      if (compared_all == 0) exit 1
    }' "$5"
}

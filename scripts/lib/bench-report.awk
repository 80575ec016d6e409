# The table of scripts/bench-wine.sh from its samples, one line "SIZE ROUND WHO BUILD MS THREADS"
# per timed build (WHO tarmelon or floor; BUILD first, rebuild or last; THREADS, from the floor,
# the threads its snapshot held). Times are medians over the rounds; a ratio is the median of
# the rounds' ratios, each taken between builds run one after the other, so that a machine
# whose speed drifts during the run still compares like with like; beside each ratio, the
# lowest and highest of the rounds' ratios.
#
#   awk -f scripts/lib/bench-report.awk samples.txt

function sortedMedian(list, n,   i, j, t) {
  if (n == 0) return 0
  for (i = 2; i <= n; i++) { t = list[i]; for (j = i - 1; j >= 1 && list[j] > t; j--) list[j + 1] = list[j]; list[j + 1] = t }
  return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}

function median(key,   n, i, list) {
  n = count[key]
  for (i = 1; i <= n; i++) list[i] = value[key, i]
  return sortedMedian(list, n)
}

# The median over the rounds of a size of the ratio of Tarmelon's mean to the floor's mean,
# with the rounds' lowest and highest ratio: "1.02 (0.98–1.06)".
function roundRatio(size, build,   r, n, list, t, f, middle) {
  n = 0
  for (r = 1; r <= rounds[size]; r++) {
    t = sum[size, r, "tarmelon", build]; f = sum[size, r, "floor", build]
    if (f > 0 && t > 0)
      list[++n] = (t / runs[size, r, "tarmelon", build]) / (f / runs[size, r, "floor", build])
  }
  middle = sortedMedian(list, n)
  return n ? sprintf("%.2f (%.2f–%.2f)", middle, list[1], list[n]) : "-"
}

{
  size = $1; round = $2; who = $3; build = $4; ms = $5
  key = size SUBSEP who SUBSEP build
  value[key, ++count[key]] = ms
  sum[size, round, who, build] += ms
  runs[size, round, who, build]++
  if (round > rounds[size]) rounds[size] = round
  if (who == "floor") value[size SUBSEP "threads", ++count[size SUBSEP "threads"]] = $6
  if (!(size in seen)) { seen[size] = 1; order[++sizes] = size }
}

END {
  print "| load threads | threads seen | Tarmelon first | rebuild | Last Task | floor first | floor rebuild | ratio first | ratio rebuild | µs/thread first | rebuild | floor rebuild |"
  print "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  for (s = 1; s <= sizes; s++) {
    size = order[s]
    threads = median(size SUBSEP "threads")
    tf = median(size SUBSEP "tarmelon" SUBSEP "first"); tr = median(size SUBSEP "tarmelon" SUBSEP "rebuild")
    tl = median(size SUBSEP "tarmelon" SUBSEP "last")
    ff = median(size SUBSEP "floor" SUBSEP "first"); fr = median(size SUBSEP "floor" SUBSEP "rebuild")
    printf "| %d | %d | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %s | %s | %.0f | %.0f | %.0f |\n",
      size, threads, tf, tr, tl, ff, fr, roundRatio(size, "first"), roundRatio(size, "rebuild"),
      threads ? 1000 * tf / threads : 0, threads ? 1000 * tr / threads : 0, threads ? 1000 * fr / threads : 0
  }
}

# The report of scripts/bench-wine-pump.sh from its samples, lines of
# "LOAD ROUND WHO BUILD MILLISECONDS LONGEST-SILENCE": per load and build, the median time and
# the median and worst longest silence of each Tarmelon, and the median over the rounds of the
# ratio of the pump's time to the baseline's.
function median(list, n,    i, j, t, a) {
  split(list, a, " ")
  for (i = 1; i <= n; i++)
    for (j = i + 1; j <= n; j++)
      if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{
  key = $1 " " $4
  if (!(key in seen)) { seen[key] = 1; keys[++nkeys] = key }
  # the rebuilds of one round give one sample, their mean
  cell = key SUBSEP $3 SUBSEP $2
  time[cell] += $5
  count[cell]++
  if ($6 + 0 > silence[cell] + 0) silence[cell] = $6
  roundsOf[key] = roundsOf[key] " " $2
}
END {
  printf "%-14s %-8s %10s %10s %10s %12s %12s %12s\n", "load", "build", "pump ms", "baseline", "ratio",
         "pump silence", "(worst)", "baseline"
  for (k = 1; k <= nkeys; k++) {
    key = keys[k]
    n = 0; pt = ""; bt = ""; ps = ""; bs = ""; rs = ""; worst = 0
    split(roundsOf[key], rl, " ")
    delete done
    for (r in rl) {
      round = rl[r]
      if (round in done) continue
      done[round] = 1
      pc = key SUBSEP "pump" SUBSEP round; bc = key SUBSEP "baseline" SUBSEP round
      if (!(pc in count) || !(bc in count)) continue
      p = time[pc] / count[pc]; b = time[bc] / count[bc]
      n++
      pt = pt " " p; bt = bt " " b; rs = rs " " p / b
      s = silence[key SUBSEP "pump" SUBSEP round]; ps = ps " " s; if (s + 0 > worst) worst = s
      bs = bs " " silence[key SUBSEP "baseline" SUBSEP round]
    }
    if (n == 0) continue
    printf "%-14s %-8s %10.0f %10.0f %10.3f %12.0f %12.0f %12.0f\n", substr(key, 1, index(key, " ") - 1),
           substr(key, index(key, " ") + 1), median(pt, n), median(bt, n), median(rs, n), median(ps, n), worst,
           median(bs, n)
  }
}

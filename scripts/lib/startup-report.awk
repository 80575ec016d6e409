# The table of scripts/bench-startup.sh from its samples, one line "ROUND WHO FIGURE VALUE"
# (WHO tarmelon or bare; round 0 warms up and is left out). Per figure: the medians over the
# rounds, and the median of the rounds' ratios of Tarmelon to the bare program, each taken
# between starts run one after the other, with the lowest and highest of them.
#
#   awk -f scripts/lib/startup-report.awk samples.txt

function sortedMedian(list, n,   i, j, t) {
  if (n == 0) return 0
  for (i = 2; i <= n; i++) { t = list[i]; for (j = i - 1; j >= 1 && list[j] > t; j--) list[j + 1] = list[j]; list[j + 1] = t }
  return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}

function median(who, figure,   r, n, list) {
  n = 0
  for (r = 1; r <= rounds; r++) if ((r, who, figure) in value) list[++n] = value[r, who, figure]
  return sortedMedian(list, n)
}

function ratio(figure,   r, n, list, middle) {
  n = 0
  for (r = 1; r <= rounds; r++)
    if ((r, "tarmelon", figure) in value && value[r, "bare", figure] > 0)
      list[++n] = value[r, "tarmelon", figure] / value[r, "bare", figure]
  middle = sortedMedian(list, n)
  return n ? sprintf("%.3f (%.3f–%.3f)", middle, list[1], list[n]) : "-"
}

$1 > 0 {
  value[$1, $2, $3] = $4
  if ($1 > rounds) rounds = $1
  if (!($3 in seen)) { seen[$3] = 1; order[++figures] = $3 }
}

END {
  names["shown"] = "start to main window shown (ms)"
  names["input"] = "start to answering input (ms)"
  names["idle"] = "start to idle, painted (ms)"
  names["memory"] = "idle private memory (KB)"
  names["unbacked"] = "idle private bytes, no file behind them (KB)"
  names["about-shown"] = "About, click to shown (ms)"
  names["about-input"] = "About, click to answering (ms)"
  names["about-painted"] = "About, click to painted (ms)"
  names["again-shown"] = "About again, click to shown (ms)"
  names["again-input"] = "About again, click to answering (ms)"
  names["again-painted"] = "About again, click to painted (ms)"
  printf "%d rounds\n\n", rounds
  print "| figure | Tarmelon | bare | ratio (lowest–highest) |"
  print "|---|---:|---:|---:|"
  for (f = 1; f <= figures; f++) {
    figure = order[f]
    printf "| %s | %.1f | %.1f | %s |\n", (figure in names ? names[figure] : figure),
      median("tarmelon", figure), median("bare", figure), ratio(figure)
  }
}

#!/usr/bin/awk -f
# Summarises the lines bench/run.sh writes: min, median and max of each figure
# for the floor and the game, and of the ratio game / floor taken pair by pair
# (the n-th game run against the n-th floor run). Warm-up lines are left out.

function sortn(a, n,    i, j, v) {
    for (i = 2; i <= n; i++) {
        v = a[i]
        for (j = i - 1; j >= 1 && a[j] > v; j--)
            a[j + 1] = a[j]
        a[j + 1] = v
    }
}

# "min / median / max" of v[1..n].
function spread(v, n, format,    s, i, median) {
    if (n == 0)
        return "-"
    for (i = 1; i <= n; i++)
        s[i] = v[i]
    sortn(s, n)
    median = n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
    return sprintf(format " / " format " / " format, s[1], median, s[n])
}

$1 == "start" {
    startFirst[$2, ++starts[$2]] = $3
}

$1 == "floor" || $1 == "plusszo" {
    k = ++count[$1]
    for (c = 2; c <= 6; c++)
        value[$1, c, k] = $c
    if ($1 == "plusszo" && $7 != "-") {
        jumps++
        jump[jumps] = $7
        nominal[jumps] = $8
        jumpRatio[jumps] = $7 / $8
    }
}

function row(label, c, format, target,    k, f, p, r, n) {
    n = count["floor"] < count["plusszo"] ? count["floor"] : count["plusszo"]
    for (k = 1; k <= count["floor"]; k++) f[k] = value["floor", c, k]
    for (k = 1; k <= count["plusszo"]; k++) p[k] = value["plusszo", c, k]
    for (k = 1; k <= n; k++) r[k] = f[k] > 0 ? p[k] / f[k] : 0
    printf "| %s | %s | %s | %s | %s |\n", label, spread(f, count["floor"], format),
           spread(p, count["plusszo"], format), spread(r, n, "%.2f"), target
}

# The first frames of the starts made for them alone, and the game's against the
# floor's and the text floor's, start by start.
function startTable(    k, n, f, p, t, rf, rt) {
    n = starts["plusszo"]
    for (k = 1; k <= n; k++) {
        f[k] = startFirst["floor", k]
        p[k] = startFirst["plusszo", k]
        t[k] = startFirst["text-floor", k]
        rf[k] = p[k] / f[k]
        rt[k] = p[k] / t[k]
    }
    printf "\nfirst frame over %d starts of each (ms): floor %s, floor with the score line %s, plusszo %s\n",
           n, spread(f, n, "%.0f"), spread(t, n, "%.0f"), spread(p, n, "%.0f")
    printf "plusszo / floor %s (target <= 1.3); plusszo / floor with the score line %s\n",
           spread(rf, n, "%.2f"), spread(rt, n, "%.2f")
}

END {
    printf "%d floor runs, %d game runs; each cell: min / median / max\n\n", count["floor"], count["plusszo"]
    print "| figure | floor | plusszo | plusszo / floor | target |"
    print "|---|---|---|---|---|"
    row("first frame (ms)", 2, "%.0f", "ratio <= 1.3")
    row("CPU, program (% of one core)", 3, "%.2f", "ratio <= 1.3")
    row("CPU, X server (% of one core)", 4, "%.2f", "")
    row("resident memory (MB)", 5, "%.1f", "ratio <= 1.5")
    row("wave timer ticks per second", 6, "%.1f", "plusszo >= 99")
    if (starts["plusszo"] > 0)
        startTable()
    if (jumps > 0) {
        printf "\njump (plusszo): wall %s ms, nominal %s ms, wall / nominal %s (target within 0.90 .. 1.10)\n",
               spread(jump, jumps, "%.0f"), spread(nominal, jumps, "%.0f"), spread(jumpRatio, jumps, "%.3f")
    }
}

#!/usr/bin/env bash
# Resident memory of a running process by where it lives: the heap, anonymous maps, each shared library
# (all of its mappings together) and other files, in MB, largest first, from /proc/PID/smaps.
#   bench/memory_breakdown.sh PID
set -euo pipefail
pid=${1:?usage: bench/memory_breakdown.sh PID}
awk '
  /^[0-9a-f]+-[0-9a-f]+ / {
    path = (NF >= 6) ? $6 : ""
    for (i = 7; i <= NF; i++) path = path " " $i
    if (path == "[heap]") key = "heap"
    else if (path == "") key = "anonymous maps"
    else if (path ~ /^\[/) key = path
    else if (path ~ /\.so/) { n = split(path, parts, "/"); key = parts[n]; sub(/\.so.*/, ".so", key) }
    else key = "file " path
    next
  }
  /^Rss:/ { rss[key] += $2; total += $2 }
  END {
    for (k in rss) if (rss[k] >= 256) printf "%8.1f  %s\n", rss[k] / 1024, k
    small = 0; for (k in rss) if (rss[k] < 256) small += rss[k]
    printf "%8.1f  %s\n", small / 1024, "(everything under 0.25 MB)"
    printf "%8.1f  %s\n", total / 1024, "TOTAL resident"
  }' "/proc/$pid/smaps" | sort -rn
grep VmHWM "/proc/$pid/status"

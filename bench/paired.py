#!/usr/bin/env python3
"""Times two commands in turn, A B A B ..., as whole processes: one warm-up of each, then
RUNS pairs. On a shared machine whose speed drifts, the ratio within each pair is the
steady figure.

Usage: paired.py RUNS 'COMMAND A' 'COMMAND B'   (each command split as a shell splits words)
Prints the median cpu seconds (user + system) of A and of B, and the medians of the
pairwise ratios A/B of cpu and of wall time.
"""
import shlex
import statistics
import sys

from measure import run_once


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    a, b = shlex.split(sys.argv[2]), shlex.split(sys.argv[3])
    run_once(a)
    run_once(b)
    pairs = [(run_once(a), run_once(b)) for _ in range(runs)]
    cpu_a = statistics.median(p[0][1] for p in pairs)
    cpu_b = statistics.median(p[1][1] for p in pairs)
    cpu_ratio = statistics.median(p[0][1] / p[1][1] for p in pairs)
    wall_ratio = statistics.median(p[0][0] / p[1][0] for p in pairs)
    print(f"cpu A {cpu_a:.4f} s, cpu B {cpu_b:.4f} s, cpu A/B {cpu_ratio:.2f}, "
          f"wall A/B {wall_ratio:.2f}")


if __name__ == "__main__":
    main()

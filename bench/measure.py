#!/usr/bin/env python3
"""Times a command as a whole process: one warm-up run, then RUNS counted runs.

Usage: measure.py RUNS COMMAND [ARG ...]
Prints one line: median wall seconds, median cpu seconds (user + system), and the peak
resident memory in MiB of one more run under /usr/bin/time (a child's peak as the kernel
counts it for this interpreter's own children starts at the interpreter's size). The command's output goes to /dev/null; a run
that fails stops the measurement with its exit status.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command):
    # posix_spawn, not fork: the child must not pay for copying this interpreter.
    devnull = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_RDWR, 0) for fd in (0, 1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ, file_actions=devnull)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{command[0]} exited with {code}")
    return wall, usage.ru_utime + usage.ru_stime


def peak_mib(command):
    with tempfile.NamedTemporaryFile("r") as report:
        status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, *command],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL).returncode
        if status != 0:
            sys.exit(f"{command[0]} exited with {status}")
        return int(report.read().split()[-1]) / 1024.0


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    command = sys.argv[2:]
    run_once(command)
    results = [run_once(command) for _ in range(runs)]
    wall = statistics.median(r[0] for r in results)
    cpu = statistics.median(r[1] for r in results)
    peak = peak_mib(command)
    print(f"{wall:.4f} {cpu:.4f} {peak:.1f}")


if __name__ == "__main__":
    main()

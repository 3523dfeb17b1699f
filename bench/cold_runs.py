#!/usr/bin/env python3
"""Runs one program cold, in a fresh process each time, and records what each run cost.

    cold_runs.py --case NAME --program NAME --runs N --out FILE.jsonl
                 [--prepare 'CMD'] [--stdin FILE] [--rss-runs M] -- COMMAND ARGS...

Before every run PREPARE runs through the shell (not measured), e.g. to restore a file the
program rewrites. The program's stdin is FILE (default /dev/null), its stdout and stderr go to
/dev/null, and DISPLAY and WAYLAND_DISPLAY are unset. The CPU time of each run (user + sys) is
read from the kernel's accounting of exactly that child (wait4), so it has microsecond
resolution and no shell in it; one warm-up run is not recorded. Peak resident memory comes from
/usr/bin/time -v, M runs (default 3). One JSON line per call is appended to FILE.jsonl."""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time


def env():
    e = dict(os.environ)
    e.pop("DISPLAY", None)
    e.pop("WAYLAND_DISPLAY", None)
    return e


def run_once(cmd, stdin_path, prepare):
    if prepare:
        subprocess.run(prepare, shell=True, check=True)
    with open(stdin_path, "rb") as fin, open(os.devnull, "wb") as devnull:
        start = time.perf_counter()
        p = subprocess.Popen(cmd, stdin=fin, stdout=devnull, stderr=devnull, env=env())
        _, status, usage = os.wait4(p.pid, 0)
        wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd)} exited with {code}")
    return (usage.ru_utime + usage.ru_stime) * 1000, wall * 1000


def peak_rss_kb(cmd, stdin_path, prepare):
    if prepare:
        subprocess.run(prepare, shell=True, check=True)
    with open(stdin_path, "rb") as fin:
        r = subprocess.run(["/usr/bin/time", "-v"] + cmd, stdin=fin, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, env=env(), check=True)
    m = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    if not m:
        sys.exit("no peak memory in the output of /usr/bin/time -v")
    return int(m.group(1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--case", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--rss-runs", type=int, default=3)
    ap.add_argument("--prepare", default="")
    ap.add_argument("--stdin", default=os.devnull)
    ap.add_argument("--out", required=True)
    ap.add_argument("command", nargs="+")
    a = ap.parse_args()

    run_once(a.command, a.stdin, a.prepare)  # warm-up: page cache, not recorded
    cpu, wall = [], []
    for _ in range(a.runs):
        c, w = run_once(a.command, a.stdin, a.prepare)
        cpu.append(round(c, 3))
        wall.append(round(w, 3))
    rss = [peak_rss_kb(a.command, a.stdin, a.prepare) for _ in range(a.rss_runs)]
    record = {
        "case": a.case,
        "program": a.program,
        "runs": a.runs,
        "cpu_ms": cpu,
        "wall_ms": wall,
        "median_cpu_ms": statistics.median(cpu),
        "median_wall_ms": statistics.median(wall),
        "maxrss_kb": rss,
        "median_maxrss_kb": statistics.median(rss) if rss else None,
    }
    with open(a.out, "a") as f:
        f.write(json.dumps(record) + "\n")
    print(f"  {a.program:<10} CPU median {record['median_cpu_ms']:8.1f} ms "
          f"(min {min(cpu):.1f}, max {max(cpu):.1f}), wall median {record['median_wall_ms']:8.1f} ms, "
          f"peak RSS {record['median_maxrss_kb'] or 0:,.0f} KiB")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs programs cold, in a fresh process each time, and records what each run cost.

    cold_runs.py --case NAME --runs N --out FILE.jsonl [--rss-runs M]
                 --program NAME [--prepare 'CMD'] [--stdin FILE] -- COMMAND ARGS... ';'
                 [--program NAME ... ';' ...]

The programs take turns, one run each per round, so a change in the machine's load during the
measurement touches all of them alike and their ratios stay fair. Before every run of a program
its PREPARE runs through the shell (not measured), e.g. to restore a file the program rewrites. The program's stdin is FILE (default /dev/null), its stdout and stderr go to
/dev/null, and DISPLAY and WAYLAND_DISPLAY are unset. The CPU time of each run (user + sys) is
read from the kernel's accounting of exactly that child (wait4), so it has microsecond
resolution and no shell in it; one warm-up round is not recorded. Peak resident memory comes from
/usr/bin/time -v, M runs (default 3). One JSON line per program is appended to FILE.jsonl."""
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


def parse(argv):
    """Global options, then the programs: --program NAME [options] -- COMMAND... ';'"""
    ap = argparse.ArgumentParser()
    ap.add_argument("--case", required=True)
    ap.add_argument("--runs", type=int, default=10)
    ap.add_argument("--rss-runs", type=int, default=3)
    ap.add_argument("--out", required=True)
    first = argv.index("--program") if "--program" in argv else len(argv)
    a = ap.parse_args(argv[:first])
    programs, rest = [], argv[first:]
    while rest:
        if "--" not in rest or ";" not in rest:
            sys.exit("each program is --program NAME [--prepare CMD] [--stdin FILE] -- COMMAND... ';'")
        dashes = rest.index("--")
        end = rest.index(";", dashes)
        po = argparse.ArgumentParser()
        po.add_argument("--program", required=True)
        po.add_argument("--prepare", default="")
        po.add_argument("--stdin", default=os.devnull)
        prog = po.parse_args(rest[:dashes])
        prog.command = rest[dashes + 1:end]
        if not prog.command:
            sys.exit(f"no command for {prog.program}")
        programs.append(prog)
        rest = rest[end + 1:]
    if not programs:
        sys.exit("no --program given")
    return a, programs


def main():
    a, programs = parse(sys.argv[1:])
    cpu = {p.program: [] for p in programs}
    wall = {p.program: [] for p in programs}
    for round_ in range(a.runs + 1):  # round 0 warms the page cache and is not recorded
        for p in programs:
            c, w = run_once(p.command, p.stdin, p.prepare)
            if round_ > 0:
                cpu[p.program].append(round(c, 3))
                wall[p.program].append(round(w, 3))
    for p in programs:
        rss = [peak_rss_kb(p.command, p.stdin, p.prepare) for _ in range(a.rss_runs)]
        c, w = cpu[p.program], wall[p.program]
        record = {
            "case": a.case,
            "program": p.program,
            "runs": a.runs,
            "cpu_ms": c,
            "wall_ms": w,
            "median_cpu_ms": statistics.median(c),
            "median_wall_ms": statistics.median(w),
            "maxrss_kb": rss,
            "median_maxrss_kb": statistics.median(rss) if rss else None,
        }
        with open(a.out, "a") as f:
            f.write(json.dumps(record) + "\n")
        print(f"  {p.program:<10} CPU median {record['median_cpu_ms']:8.1f} ms "
              f"(min {min(c):.1f}, max {max(c):.1f}), wall median {record['median_wall_ms']:8.1f} ms, "
              f"peak RSS {record['median_maxrss_kb'] or 0:,.0f} KiB")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Summarises a full bench/run.sh run: the medians of the figures the performance page quotes,
the ratios between them and whether each target is met. Usage: summary.py RESULTS_DIR"""
import json
import pathlib
import sys


def load(results):
    medians, context = {}, {}
    for path in sorted(results.glob("*_bench.json")):
        doc = json.loads(path.read_text())
        context = context or doc.get("context", {})
        for b in doc["benchmarks"]:
            if b.get("aggregate_name") != "median":
                continue
            real = b["run_name"].endswith("/real_time")
            name = b["run_name"].removesuffix("/real_time")
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            medians[name] = {
                "ms": (b["real_time"] if real else b["cpu_time"]) * scale,
                "cpu_ms": b["cpu_time"] * scale,
                "clock": "wall" if real else "CPU",
                "mib_s": b.get("bytes_per_second", 0) / 2**20,
            }
    return medians, context


def verdict(ok):
    return "met" if ok else "MISSED"


def cold_summary(results):
    """The whole-process runs of bench/cold.sh: medians of CPU time (user + sys), of wall time and
    of peak memory, the ratio to iconv on the same file, and the cold-run targets."""
    path = results / "cold.jsonl"
    if not path.exists():
        return []
    runs = {}
    for line in path.read_text().splitlines():
        r = json.loads(line)
        runs[(r["case"], r["program"])] = r
    ctx_path = results / "cold-context.json"
    ctx = json.loads(ctx_path.read_text()) if ctx_path.exists() else {}
    out = [f"Cold whole-process runs of {ctx.get('date', '?')} on {ctx.get('cpu', '?')} "
           f"({ctx.get('cpus', '?')} CPUs, kernel {ctx.get('kernel', '?')}), load average "
           f"{ctx.get('load_average_start', '?')} at the start and {ctx.get('load_average_end', '?')} "
           "at the end; medians of the runs.\n",
           "| File | program | runs | CPU (user+sys) | wall | peak RSS | CPU / iconv |",
           "|---|---|---|---|---|---|---|"]
    for (case, program), r in runs.items():
        floor = runs.get((case, "iconv"))
        ratio = (f"{r['median_cpu_ms'] / floor['median_cpu_ms']:.2f}x"
                 if floor and program != "iconv" else "")
        rss = r.get("median_maxrss_kb")
        out.append(f"| {case} | {program} | {r['runs']} | {r['median_cpu_ms']:.1f} ms "
                   f"| {r['median_wall_ms']:.1f} ms | {rss / 1024:.1f} MiB | {ratio} |"
                   if rss else f"| {case} | {program} | {r['runs']} | {r['median_cpu_ms']:.1f} ms "
                   f"| {r['median_wall_ms']:.1f} ms | | {ratio} |")
    out.append("")

    def cpu(case, program):
        r = runs.get((case, program))
        return r["median_cpu_ms"] if r else None

    # The shape box ticked (both clipboard formats) against unticked (the text alone), and each
    # against iconv decoding the same file.
    for case in ("table_1000x40_cp932", "table_1000x40_utf8", "compact_1000x40_cp932",
                 "table_2000x80_cp932"):
        ticked, unticked = cpu(case, "tolvik_ticked"), cpu(case, "tolvik_unticked")
        floor = cpu(case, "iconv")
        if not (ticked and unticked and floor):
            continue
        out.append(f"Cold targets, {case}: ticked {ticked:.1f} ms is {ticked / unticked:.2f}x "
                   f"unticked {unticked:.1f} ms ({verdict(ticked <= 1.3 * unticked)} <= 1.3x); "
                   f"{ticked / floor:.2f}x and {unticked / floor:.2f}x iconv's {floor:.1f} ms "
                   f"({verdict(max(ticked, unticked) <= 4 * floor)} <= 4x, "
                   f"{verdict(max(ticked, unticked) <= 3 * floor)} <= 3x).")
    small = cpu("table_1000x40_cp932", "tolvik_ticked")
    big = cpu("table_2000x80_cp932", "tolvik_ticked")
    if small and big:
        out.append(f"Cold growth target: 2000x80 takes {big / small:.2f}x the CPU time of 1000x40 "
                   f"({verdict(big <= 4.5 * small)} <= 4.5x).")
    load = runs.get(("mixed_1e6_cp932", "load"))
    if load:
        mib = load["median_maxrss_kb"] / 1024
        out.append(f"Cold target, loading 10^6 entities: peak RSS {mib:.1f} MiB "
                   f"({verdict(mib <= 160)} <= 160 MiB), {load['median_cpu_ms']:.0f} ms CPU.")
        base = runs.get(("mixed_1e6_cp932", "load_baseline"))
        if base:
            out.append(f"  Baseline build: peak RSS {base['median_maxrss_kb'] / 1024:.1f} MiB, "
                       f"{base['median_cpu_ms']:.0f} ms CPU; load time "
                       f"{verdict(load['median_cpu_ms'] <= base['median_cpu_ms'])} not worse.")
    out.append("")
    return out


def main():
    results = pathlib.Path(sys.argv[1])
    m, ctx = load(results)
    get = m.get
    out = []
    out.append(f"Run of {ctx.get('date', '?')}, {ctx.get('num_cpus', '?')} CPUs, load average "
               f"{', '.join(f'{x:.2f}' for x in ctx.get('load_avg', []))} at the start; "
               "medians of the repetitions.\n")

    out.append("| Loading (OpenTempFile) | file | OpenTempFile | read+decode+split | ratio |")
    out.append("|---|---|---|---|---|")
    worst = None
    for enc in ("cp932", "utf8"):
        for n in (1000, 10000, 100000):
            a, b = get(f"OpenTempFile/{enc}/{n}"), get(f"ReadDecodeSplit/{enc}/{n}")
            if not (a and b):
                continue
            ratio = a["mib_s"] / b["mib_s"]
            worst = ratio if worst is None else min(worst, ratio)
            out.append(f"| {n:,} entities | {enc} | {a['mib_s']:.0f} MiB/s | {b['mib_s']:.0f} MiB/s "
                       f"| {ratio:.2f} |")
    if worst is not None:
        out.append(f"\nLoading target (>= 1/3 of the baseline): worst ratio {worst:.2f}, "
                   f"{verdict(worst >= 1 / 3)}.\n")

    out.append("| Table export | texts | ExportTable | plain-scan reference | speed-up |")
    out.append("|---|---|---|---|---|")
    for r, c in ((100, 10), (500, 20), (1000, 40)):
        a, b = get(f"ExportTable/rows:{r}/cols:{c}"), get(f"ExportTablePlain/rows:{r}/cols:{c}")
        if a and b:
            out.append(f"| {r}x{c} | {r * c:,} | {a['ms']:.2f} ms | {b['ms']:.1f} ms "
                       f"| {b['ms'] / a['ms']:.0f}x |")
            if (r, c) == (1000, 40):
                speedup = b["ms"] / a["ms"]
                out.append(f"\nExport target (>= 100x at 1000x40): {speedup:.0f}x, "
                           f"{verdict(speedup >= 100)}.\n")

    out.append("| Whole tool run (load, export, save) | cp932 wall | cp932 CPU | utf8 wall "
               "| utf8 CPU |")
    out.append("|---|---|---|---|---|")
    for r, c in ((100, 10), (500, 20), (1000, 40), (2000, 80)):
        row = [get(f"ToolRun/{enc}/rows:{r}/cols:{c}") for enc in ("cp932", "utf8")]
        if all(row):
            out.append(f"| {r}x{c} ({r * c:,} texts) | {row[0]['ms']:.1f} ms | {row[0]['cpu_ms']:.1f} ms "
                       f"| {row[1]['ms']:.1f} ms | {row[1]['cpu_ms']:.1f} ms |")
    for enc in ("cp932", "utf8"):
        small, big = get(f"ToolRun/{enc}/rows:500/cols:20"), get(f"ToolRun/{enc}/rows:1000/cols:40")
        if small and big:
            growth = big["ms"] / small["ms"]
            cpu_growth = big["cpu_ms"] / small["cpu_ms"]
            out.append(f"\nEnd to end {enc}: 1000x40 in {big['ms']:.1f} ms wall "
                       f"({verdict(big['ms'] < 300)} < 300 ms); 4x the data takes {growth:.2f}x the "
                       f"wall time, {cpu_growth:.2f}x the CPU time "
                       f"({verdict(max(growth, cpu_growth) <= 4.5)} <= 4.5x).")
    out.append("")

    out.append("| Reading as drawn (shape box) | ExportTable (unticked) | RecogniseTable "
               "| ShapeExport (ticked) | ticked / unticked |")
    out.append("|---|---|---|---|---|")
    for size in ("1000/40", "2000/80"):
        plain, read, ticked = (get(f"{n}/{size}") for n in ("ExportTable", "RecogniseTable",
                                                            "ShapeExport"))
        if plain and read and ticked:
            out.append(f"| {size.replace('/', 'x')} | {plain['ms']:.2f} ms | {read['ms']:.2f} ms "
                       f"| {ticked['ms']:.2f} ms | {ticked['ms'] / plain['ms']:.2f}x |")
    plain, ticked = get("ExportTable/1000/40"), get("ShapeExport/1000/40")
    if plain and ticked:
        out.append(f"\nIn process, 1000x40: the ticked export is {ticked['ms'] / plain['ms']:.2f}x "
                   f"the unticked one ({verdict(ticked['ms'] <= 2 * plain['ms'])} <= 2x).")
    plain, ticked = get("ExportTable/words/1000/40"), get("ShapeExport/words/1000/40")
    if plain and ticked:
        out.append(f"The same with the host-like file's words in turn: {ticked['ms']:.2f} ms "
                   f"against {plain['ms']:.2f} ms, {ticked['ms'] / plain['ms']:.2f}x "
                   f"({verdict(ticked['ms'] <= 2 * plain['ms'])} <= 2x).")
    small, big = get("RecogniseTable/1000/40"), get("RecogniseTable/2000/80")
    if small and big:
        out.append(f"Recognition growth: 2000x80 takes {big['ms'] / small['ms']:.2f}x 1000x40 "
                   f"({verdict(big['ms'] <= 4.5 * small['ms'])} <= 4.5x).")
    out.append("")

    out.append("| Re-emitting | S_EntAll | S_EntAllp | ratio |")
    out.append("|---|---|---|---|")
    pairs = [("S_EntAll/same_lines/150000", "S_EntAllp/one_segment_groups/150000",
              "150,000 one-segment groups")]
    for n in (1000, 10000, 100000):
        pairs.append((f"S_EntAll/mixed/{n}", f"S_EntAllp/mixed/{n}", f"mixed, {n:,} entities"))
    for n in (1000, 10000, 100000):
        pairs.append((f"S_EntAll/polyline_groups/{n}", f"S_EntAllp/polyline_groups/{n}",
                      f"{n:,} groups of 1-5 segments"))
    for all_name, allp_name, label in pairs:
        a, p = get(all_name), get(allp_name)
        if a and p:
            out.append(f"| {label} | {a['ms']:.1f} ms | {p['ms']:.1f} ms | {p['ms'] / a['ms']:.2f} |")
    a, p = get("S_EntAll/same_lines/150000"), get("S_EntAllp/one_segment_groups/150000")
    if a and p:
        out.append(f"\nS_EntAllp target (<= 2x S_EntAll): {p['ms'] / a['ms']:.2f}x, "
                   f"{verdict(p['ms'] <= 2 * a['ms'])}.\n")

    out.append("| SaveTempFile | lines | time (wall) | throughput |")
    out.append("|---|---|---|---|")
    for enc in ("cp932", "utf8"):
        for n in (10000, 100000, 1000000):
            s = get(f"SaveTempFile/{enc}/{n}")
            if s:
                out.append(f"| {enc} | {n:,} | {s['ms']:.1f} ms | {s['mib_s']:.0f} MiB/s |")
    out.append("")

    out.extend(cold_summary(results))

    peak = results / "peak_memory.txt"
    if peak.exists():
        out.append("Peak memory of loading 10^6 entities (max RSS, separate process):")
        for line in peak.read_text().splitlines():
            out.append(f"    {line}")
    print("\n".join(out))


if __name__ == "__main__":
    main()

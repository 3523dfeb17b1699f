"""Checks `jwc dump` against a golden case, or checks a usage error.

  golden_dump_check.py JWC case CASE_DIR WORK_DIR
  golden_dump_check.py JWC usage ARG...

A case is judged on parsed JSON: layout and key order are free, numbers compare by value,
booleans only equal booleans.
"""
import json
import os
import shutil
import subprocess
import sys


def fail(msg):
    print(msg, file=sys.stderr)
    sys.exit(1)


def differences(got, want, path="$"):
    """Yields a description of every place where `got` differs from `want`."""
    if isinstance(want, dict):
        if not isinstance(got, dict):
            yield f"{path}: expected an object, got {got!r:.80}"
            return
        for k in want.keys() - got.keys():
            yield f"{path}.{k}: missing"
        for k in got.keys() - want.keys():
            yield f"{path}.{k}: not expected"
        for k in want.keys() & got.keys():
            yield from differences(got[k], want[k], f"{path}.{k}")
    elif isinstance(want, list):
        if not isinstance(got, list):
            yield f"{path}: expected an array, got {got!r:.80}"
            return
        if len(got) != len(want):
            yield f"{path}: {len(got)} elements, expected {len(want)}"
        for i, (g, w) in enumerate(zip(got, want)):
            yield from differences(g, w, f"{path}[{i}]")
    elif isinstance(want, bool) or isinstance(got, bool):
        if got is not want:
            yield f"{path}: {got!r}, expected {want!r}"
    elif got != want:
        yield f"{path}: {got!r:.80}, expected {want!r:.80}"


def run(jwc, args, cwd=None):
    p = subprocess.run([jwc, "dump", *args], cwd=cwd, capture_output=True, timeout=120)
    return p.returncode, p.stdout, p.stderr


def check_dump(label, rc, out, err, want):
    if rc != 0:
        fail(f"{label}: exit {rc}, expected 0; stderr: {err.decode(errors='replace')}")
    if err:
        fail(f"{label}: unexpected stderr: {err.decode(errors='replace')}")
    if not out.endswith(b"\n"):
        fail(f"{label}: the document does not end with LF")
    got = json.loads(out.decode("utf-8"))
    diffs = list(differences(got, want))
    if diffs:
        fail(f"{label}: {len(diffs)} differences\n  " + "\n  ".join(diffs[:40]))


def main():
    jwc, mode, *rest = sys.argv[1:]
    if mode == "usage":
        rc, out, err = run(jwc, rest)
        if rc != 2 or out or not err:
            fail(f"usage error expected (exit 2, stderr only); got exit {rc}, "
                 f"stdout {out[:80]!r}, stderr {err[:80]!r}")
        return
    case_dir, work_dir = rest
    with open(os.path.join(case_dir, "expected.json"), encoding="utf-8") as f:
        want = json.load(f)
    shutil.rmtree(work_dir, ignore_errors=True)
    os.makedirs(work_dir)
    src = os.path.join(case_dir, "in.txt")
    if os.path.exists(src):
        shutil.copyfile(src, os.path.join(work_dir, "JWC_TEMP.TXT"))
    else:
        src = os.path.join(work_dir, "absent.txt")
    check_dump("jwc dump FILE", *run(jwc, [src]), want)
    check_dump("jwc dump (JWC_TEMP.TXT)", *run(jwc, [], cwd=work_dir), want)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Cyclomatic complexity of every function in the game's C++ sources.

Counts 1 + each if, for, while, case, catch, &&, || and ?: in a function's body (lambdas count
in the function that holds them), after taking out comments, strings and characters.

    python3 tools/complexity/complexity.py [--top N] [--limit L] [folder ...]   (default src)

With --limit it fails (exit 1) when any function is above L, naming each.
"""
import argparse
import pathlib
import re
import sys

DECISION = re.compile(r"\b(if|for|while|case|catch)\b|&&|\|\||\?")
HEAD = re.compile(r"([A-Za-z_][\w:~<>]*)\s*\([^;{}]*\)\s*(const\s*)?(noexcept\s*)?(->\s*[^{;]+)?\{$")


def strip(code: str) -> str:
    code = re.sub(r"//[^\n]*", "", code)
    code = re.sub(r"/\*.*?\*/", "", code, flags=re.S)
    code = re.sub(r'R"(\w*)\(.*?\)\1"', '""', code, flags=re.S)
    code = re.sub(r'"(\\.|[^"\\\n])*"', '""', code)
    code = re.sub(r"'(\\.|[^'\\\n])+'", "''", code)
    return code


def functions(path: pathlib.Path):
    code = strip(path.read_text(encoding="utf-8", errors="replace"))
    depth = 0
    start = None
    name = None
    i = 0
    while i < len(code):
        c = code[i]
        if c == "{":
            if start is None:
                head = code[max(0, i - 400):i + 1]
                head = head[max(head.rfind(";"), head.rfind("}"), head.rfind("{", 0, len(head) - 1)) + 1:]
                m = HEAD.search(" ".join(head.split()))
                if m and m.group(1) not in ("if", "for", "while", "switch", "catch", "namespace"):
                    start, name, base = i, m.group(1), depth
            depth += 1
        elif c == "}":
            depth -= 1
            if start is not None and depth == base:
                body = code[start:i]
                line = code.count("\n", 0, start) + 1
                yield name, line, 1 + len(DECISION.findall(body))
                start = None
        i += 1


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--top", type=int, default=10)
    ap.add_argument("--limit", type=int)
    ap.add_argument("folders", nargs="*", default=["src"])
    a = ap.parse_args()
    rows = []
    for folder in a.folders:
        for p in sorted(pathlib.Path(folder).rglob("*")):
            if p.suffix in (".cpp", ".h"):
                rows += [(n, f"{p}:{line}", cc) for n, line, cc in functions(p)]
    rows.sort(key=lambda r: -r[2])
    for name, where, cc in rows[: a.top]:
        print(f"{cc:4d}  {name}  {where}")
    if a.limit is not None:
        over = [r for r in rows if r[2] > a.limit]
        for name, where, cc in over:
            print(f"complexity: {name} ({where}) is {cc}, above {a.limit}", file=sys.stderr)
        if over:
            return 1
        print(f"complexity: every function of {', '.join(a.folders)} is at {a.limit} or less")
    return 0


if __name__ == "__main__":
    sys.exit(main())

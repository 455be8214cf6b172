#!/usr/bin/env python3
"""The layers of src/ as the build declares them, and a check that every
include points down.

Each folder of src/ is one library; CMakeLists.txt names, in its
wellrun_layer(...) lines, the layers each one links. A folder may include its
own headers and those of every layer it reaches through these lines, nothing
else. The tests of a layer (tests/<layer>/) may include what their layer may,
and the fixtures of tests/support/; from the console up, the headless
frontend that plays a test's keys.

    tools/layers.py           the folders with their size and the include graph
    tools/layers.py --check   the same, and exit 1 when an include points up
"""
import os
import re
import sys
from collections import Counter, defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def declared_layers():
    text = open(os.path.join(ROOT, "CMakeLists.txt")).read()
    layers = {}
    for name, below in re.findall(r"^wellrun_layer\(([\w/]+)([^)\n]*)\)", text, re.M):
        layers[name] = below.split()
    return layers


def reachable(layers):
    closure = {}

    def reach(name, seen=()):
        if name in closure:
            return closure[name]
        if name in seen:
            raise SystemExit("the layers form a cycle through " + name)
        found = set()
        for below in layers.get(name, []):
            found.add(below)
            found |= reach(below, seen + (name,))
        closure[name] = found
        return found

    for name in layers:
        reach(name)
    return closure


def folder_of(path, layers):
    """The layer a header path such as terminal/pictures/Cp437.h belongs to."""
    parts = path.split("/")
    for depth in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:depth])
        if candidate in layers:
            return candidate
    return None


def sources(top):
    for directory, _, names in os.walk(top):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(directory, name)


def main():
    check = "--check" in sys.argv[1:]
    layers = declared_layers()
    closure = reachable(layers)
    src = os.path.join(ROOT, "src")

    lines = Counter()
    files = Counter()
    edges = Counter()
    upward = []
    for path in sources(src):
        relative = os.path.relpath(path, src)
        own = folder_of(relative, layers) or "main"
        text = open(path, encoding="utf-8", errors="replace").read()
        lines[own] += text.count("\n")
        files[own] += 1
        for header in INCLUDE.findall(text):
            target = folder_of(header, layers)
            if target is None or target == own:
                continue
            edges[(own, target)] += 1
            if own != "main" and target not in closure[own]:
                upward.append("src/%s includes %s (%s does not link %s)" %
                              (relative, header, own, target))

    tests = os.path.join(ROOT, "tests")
    for path in sources(tests):
        relative = os.path.relpath(path, tests)
        layer = folder_of(relative, layers)
        if layer is None:
            continue  # whole-program tests and the fixtures may use every layer
        allowed = closure[layer] | {layer}
        if "console" in allowed:
            allowed.add("headless")  # the frontend that plays a test's keys
        for header in INCLUDE.findall(open(path, encoding="utf-8").read()):
            target = folder_of(header, layers)
            if target is not None and target not in allowed:
                upward.append("tests/%s includes %s (a test of %s)" % (relative, header, layer))

    order = sorted(layers, key=lambda name: (len(closure[name]), name))
    total = sum(lines.values())
    print("%-18s %5s %7s %5s   links" % ("folder", "files", "lines", "share"))
    for name in order + ["main"]:
        print("%-18s %5d %7d %4.0f%%   %s" % (name, files[name], lines[name],
                                           100.0 * lines[name] / max(total, 1),
                                           " ".join(layers.get(name, []))))
    print("\nincludes between folders (count):")
    by_source = defaultdict(list)
    for (source, target), count in sorted(edges.items()):
        by_source[source].append("%s %d" % (target, count))
    for name in order + ["main"]:
        if by_source[name]:
            print("  %-16s -> %s" % (name, ", ".join(by_source[name])))
    if upward:
        print("\nincludes that point up:")
        for line in upward:
            print("  " + line)
    else:
        print("\nno include points up")
    return 1 if (check and upward) else 0


if __name__ == "__main__":
    sys.exit(main())

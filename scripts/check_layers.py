#!/usr/bin/env python3
"""Checks that the areas of a source tree include each other in one direction only.

An area is a folder whose CMakeLists.txt declares a library with gb_library(NAME ... DEPS ...);
a file belongs to the nearest such folder above it. Three rules:
  - an area includes only itself and the areas whose libraries its own library lists in DEPS;
  - neither the includes nor the declared links form a cycle between areas;
  - game code (areas under game/) includes no library the engine wraps.

Usage: check_layers.py [SOURCE_ROOT]     (default: src next to this script's folder)
Exit status 0 when the tree keeps both rules, 1 (with one line per fault) when it does not.
"""

import os
import re
import sys

LIBRARY = re.compile(r"gb_library\s*\((.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.M)
# Header prefixes of the libraries behind the engine, and the engine area game code calls instead.
WRAPPED = {
    "fmt/": "engine/core/Format.h",
    "openssl/": "engine/crypto",
    "SDL": "engine/app, engine/input and engine/audio",
    "GL/": "engine/render",
    "GLES": "engine/render",
    "EGL/": "engine/render",
    "stb_": "engine/render",
    "bullet/": "engine/physics",
    "btBullet": "engine/physics",
    "httplib.h": "engine/net",
    "bson": "engine/serial",
}
KEYWORDS = {"NAME", "SOURCES", "DEPS"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def parse_library(call):
    """The NAME and DEPS of one gb_library(...) call."""
    name, deps, section = None, [], None
    for word in re.sub(r"#[^\n]*", "", call).split():
        if word in KEYWORDS:
            section = word
        elif section == "NAME":
            name = word
        elif section == "DEPS":
            deps.append(word)
    return name, deps


def find_areas(root):
    """Maps each area folder (relative to root, "." for root itself) to (library, declared deps)."""
    areas = {}
    for folder, _, files in os.walk(root):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            calls = LIBRARY.findall(f.read())
        if not calls:
            continue
        area = os.path.relpath(folder, root).replace(os.sep, "/")
        if len(calls) > 1:
            names = ", ".join(parse_library(c)[0] or "?" for c in calls)
            raise SystemExit(f"layers: {area}/CMakeLists.txt declares {len(calls)} libraries ({names}); "
                             "a folder holds one")
        areas[area] = parse_library(calls[0])
    return areas


def area_of(path, areas):
    """The area a path (relative to root) belongs to: the longest area folder that holds it."""
    best = None
    for area in areas:
        if area == "." or path.startswith(area + "/"):
            if best is None or best == "." or (area != "." and len(area) > len(best)):
                best = area
    return best


def find_cycles(graph):
    """Strongly connected components with more than one area (Tarjan), each sorted."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def cycle_path(graph, members):
    """One closed walk through a cycle's areas, for the message: a -> b -> a."""
    start = members[0]
    inside = set(members)
    path, seen = [start], {start}
    node = start
    while True:
        nexts = sorted(n for n in graph[node] if n in inside)
        if start in nexts and len(path) > 1:
            return path + [start]
        fresh = [n for n in nexts if n not in seen]
        node = fresh[0] if fresh else nexts[0]
        if node in seen:
            return path[path.index(node):] + [node]
        path.append(node)
        seen.add(node)


def check(root):
    areas = find_areas(root)
    library_area = {lib: area for area, (lib, _) in areas.items()}
    faults = []

    declared = {}
    for area, (lib, deps) in areas.items():
        declared[area] = {library_area[d] for d in deps if d in library_area}

    includes = {area: {} for area in areas}  # area -> included area -> first (file, header)
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            own = area_of(path, areas)
            if own is None:
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            if own == "game" or own.startswith("game/"):
                for header in SYSTEM_INCLUDE.findall(text):
                    for prefix, wrapper in WRAPPED.items():
                        if header.startswith(prefix):
                            faults.append(f"{path} includes <{header}>; game code calls the engine instead ({wrapper})")
            for header in INCLUDE.findall(text):
                target = area_of(header, areas) if "/" in header else None
                if target is None or target == own or not os.path.exists(os.path.join(root, header)):
                    continue
                includes[own].setdefault(target, (path, header))
                if target not in declared[own]:
                    faults.append(f"{path} includes {header}, but {areas[own][0]} does not list "
                                  f"{areas[target][0]} in its DEPS")

    include_graph = {area: set(targets) for area, targets in includes.items()}
    for members in find_cycles(include_graph):
        walk = cycle_path(include_graph, members)
        steps = "; ".join(f"{includes[a][b][0]} includes {includes[a][b][1]}" for a, b in zip(walk, walk[1:]))
        faults.append(f"include cycle between areas {' -> '.join(walk)} ({steps})")
    for members in find_cycles(declared):
        walk = cycle_path(declared, members)
        faults.append(f"link cycle between libraries {' -> '.join(areas[a][0] for a in walk)}")
    return areas, faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    areas, faults = check(root)
    for fault in faults:
        print(f"layers: {fault}")
    if faults:
        print(f"layers: {len(faults)} fault(s); see the layer order in docs/ENGINE.md")
        return 1
    print(f"layers: {len(areas)} areas, no cycle, every include declared")
    return 0


if __name__ == "__main__":
    sys.exit(main())

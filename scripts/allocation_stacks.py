# Where a measured path allocates: run a program that counts allocations with
# tests/support/AllocationCounter (a test, a benchmark) under gdb with this script, and it
# gathers the call stack of every allocation made while a counter is alive, most frequent first.
#   GB_STACKS_LIMIT=2000 gdb -q -batch -x scripts/allocation_stacks.py -ex run \
#       --args build/dev/bench/bench_battle --benchmark_filter=BM_BattleFrame/8
# Settings (environment): GB_STACKS_LIMIT allocations to gather before stopping the program
# (default 3000), GB_STACKS_DEPTH frames kept per stack (18), GB_STACKS_OUT the report
# (allocation-stacks.txt). Build with debug information (the dev preset) for names and lines.
import collections
import os

import gdb

LIMIT = int(os.environ.get("GB_STACKS_LIMIT", "3000"))
DEPTH = int(os.environ.get("GB_STACKS_DEPTH", "18"))
OUT = os.environ.get("GB_STACKS_OUT", "allocation-stacks.txt")

stacks = collections.Counter()
counted = {"allocations": 0, "windows": 0, "alive": 0}


def write_report():
    with open(OUT, "w") as report:
        report.write("%d allocations in %d counted windows\n" % (counted["allocations"], counted["windows"]))
        for stack, times in stacks.most_common():
            report.write("==== %d\n%s\n" % (times, stack))


def frame_line(frame):
    where = frame.find_sal()
    at = " %s:%d" % (os.path.basename(where.symtab.filename), where.line) if where and where.symtab else ""
    return "  " + (frame.name() or "?")[:160] + at


class Allocation(gdb.Breakpoint):
    def stop(self):
        counted["allocations"] += 1
        lines, frame = [], gdb.newest_frame()
        while frame is not None and len(lines) < DEPTH:
            lines.append(frame_line(frame))
            frame = frame.older()
        stacks["\n".join(lines[2:])] += 1  # past the allocator and operator new
        if counted["allocations"] >= LIMIT:
            write_report()
            gdb.execute("kill")
            gdb.execute("quit")
        return False


# Only while a counter is alive: outside, the breakpoints are off and cost nothing.
allocations = [Allocation("(anonymous namespace)::Allocate", internal=True),
               Allocation("(anonymous namespace)::AllocateAligned", internal=True)]
for each in allocations:
    each.enabled = False


class Counting(gdb.Breakpoint):
    def __init__(self, where, on):
        super().__init__(where, internal=True)
        self.on = on

    def stop(self):
        counted["windows"] += 1 if self.on else 0
        counted["alive"] += 1 if self.on else -1  # counters may nest
        for each in allocations:
            each.enabled = counted["alive"] > 0
        return False


Counting("gb::test::AllocationCounter::AllocationCounter", True)
Counting("gb::test::AllocationCounter::~AllocationCounter", False)
gdb.events.exited.connect(lambda event: write_report())

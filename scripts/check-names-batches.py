#!/usr/bin/env python3
"""Runs clang-tidy over many sources at the cost of a few: scripts/check-names
hands it the sources to check, a tree's compile commands and clang-tidy's
arguments, and it prints clang-tidy's report.

Almost all of clang-tidy's time on a source goes into parsing the Qt headers
it includes.  So the sources are read in batches: each batch is one file that
includes its sources, compiled with the flags of all of them together (the
sources differ only in their include folders and the Qt modules they link).
A source that does not compile in its batch (it defines a helper under the
same name as a source before it, say) is read again in a batch of those
left, and alone when that fails too, so that its own errors show as they are.
A report reads as the reports of the sources one by one would read together.
Where the tree builds a source in one of CMake's unity batches, the source
takes that batch's flags.

    check-names-batches.py COMMANDS_DIR JOBS -- CLANG_TIDY_ARGS... -- SOURCES...
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# Flags that take the next word as their value.
PAIRED = {"-isystem", "-include", "-iquote", "-idirafter", "-x", "-o", "-c", "-MF", "-MT", "-MQ"}
# A batch large enough to share the header parse, small enough to spread over jobs.
BATCH = 32


def flag_units(command):
    words = shlex.split(command)
    units, i = [], 1
    while i < len(words):
        if words[i] in PAIRED and i + 1 < len(words):
            units.append((words[i], words[i + 1]))
            i += 2
        else:
            units.append((words[i],))
            i += 1
    return words[0], units


def shared_command(entries):
    """The compiler and the flags of every entry, each once, in first-seen order."""
    compiler, seen, flags = None, set(), []
    for entry in entries:
        first, units = flag_units(entry["command"])
        compiler = compiler or first
        for unit in units:
            if unit[0] in ("-o", "-c") or unit in seen:
                continue
            seen.add(unit)
            flags.append(unit)
    return compiler, [word for unit in flags for word in unit]


def built_sources(entry):
    """The sources an entry compiles: its file, or for a unity batch of the
    tree (CMake's unity_*.cxx) the sources the batch includes."""
    path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
    if not re.search(r"/Unity/unity_[^/]*\.cxx$", path):
        return [path]
    try:
        with open(path) as f:
            return [os.path.abspath(m) for m in re.findall(r'^#include "([^"]+)"$', f.read(), re.M)]
    except OSError:
        return []


def errors_in(report):
    """The files in which the report shows a compile error."""
    return {m.group(1) for m in re.finditer(r"^(.+?):\d+:\d+: error: .*\[clang-diagnostic-error\]$", report, re.M)}


def main():
    argv = sys.argv[1:]
    commands_dir, jobs = argv[0], max(1, int(argv[1]))
    cut = argv.index("--", 3)
    tidy_args, sources = argv[3:cut], [os.path.abspath(s) for s in argv[cut + 1 :]]
    if not sources:
        return 0
    with open(os.path.join(commands_dir, "compile_commands.json")) as f:
        wanted = set(sources)
        entries = [e for e in json.load(f) if wanted & set(built_sources(e))]
    compiler, flags = shared_command(entries)
    directory = os.getcwd()
    batches_dir = tempfile.mkdtemp(dir=commands_dir)
    counter = iter(range(1 << 30))

    def tidy(batch):
        """clang-tidy's report over `batch`, read as one source."""
        if len(batch) == 1:
            unit = batch[0]
        else:
            unit = os.path.join(batches_dir, "batch-%d.cpp" % next(counter))
            with open(unit, "w") as f:
                f.writelines('#include "%s"\n' % s for s in batch)
        own_dir = os.path.join(batches_dir, "commands-%s" % os.path.basename(unit))
        os.makedirs(own_dir, exist_ok=True)
        with open(os.path.join(own_dir, "compile_commands.json"), "w") as f:
            json.dump([{"directory": directory, "file": unit,
                        "arguments": [compiler] + flags + ["-c", unit, "-o", os.devnull]}], f)
        run = subprocess.run(["clang-tidy", "-p", own_dir] + tidy_args + [unit],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return run.stdout

    def check(batch):
        report = tidy(batch)
        errors = errors_in(report)
        if len(batch) == 1 or not errors:
            return report
        failed = errors & set(batch)
        if not failed or len(failed) == len(batch):
            # An error outside the batch's own sources (in a header), or in
            # every one of them: halve it.
            half = len(batch) // 2
            return check(batch[:half]) + check(batch[half:])
        # The lines about the sources that compiled stand; the others are read again.
        kept = "".join(line for line in report.splitlines(True) if not any(line.startswith(s + ":") for s in failed))
        return kept + check([s for s in batch if s in failed])

    count = min(jobs, max(1, -(-len(sources) // BATCH)))
    batches = [sources[i::count] for i in range(count)]
    with ThreadPoolExecutor(count) as pool:
        sys.stdout.write("".join(pool.map(check, batches)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

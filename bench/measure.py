#!/usr/bin/env python3
"""Time whole translations of large designs: beside a simulator's front end, against a tenth of their size, and with
the XML export beside without it. Then build the models of two netlists with the C++ compiler."""
import argparse
import collections
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import workloads

SIZES = {"netlist": 100_000, "rtl": 1_000, "buses": 20_000}
OPTION_SETS = [[], ["-s"], ["-x"]]
REFERENCE = ["iverilog", "-t", "null"]

LARGEST_TIME_RATIO = 0.4
LARGEST_MEMORY_RATIO = 0.6
LARGEST_GROWTH = 11.0
LARGEST_XML_COST = 1.35  # of a plain run

# A user compiles the model of a design as large as the design: the netlist's gates, the compiler's flags, and the most
# seconds and megabytes that the build may take.
MODEL_BUILDS = [(10_000, ["-O2"], 30, 2048), (100_000, [], 120, 4096)]
COMPILER = ["g++", "-std=c++17"]
RUNTIME_HEADERS = pathlib.Path(__file__).resolve().parent.parent / "include"

Cost = collections.namedtuple("Cost", "seconds megabytes")


def run_in(folder, command):
    """The cost of a command that must succeed."""
    with tempfile.TemporaryFile() as log:
        start = time.perf_counter()
        process = subprocess.Popen(command, cwd=folder, stdout=log, stderr=log)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            log.seek(0)
            sys.exit(f"{' '.join(map(str, command))} failed:\n{log.read()[-2000:].decode(errors='replace')}")
    return Cost(seconds, usage.ru_maxrss / 1024)


def run_once(command, design):
    """In a new folder, so that every run creates its files."""
    with tempfile.TemporaryDirectory(dir=design.parent) as folder:
        shutil.copy(design, folder)
        return run_in(folder, [*command, design.name])


def build_model(yelt, design, flags):
    """Translates the design with a main file, compiles each file of the model and links them: the time of all the
    compiler's runs together, and the memory of the largest."""
    with tempfile.TemporaryDirectory(dir=design.parent) as scratch:
        folder = pathlib.Path(scratch)
        shutil.copy(design, folder)
        run_in(folder, [yelt, "-m", "top", design.name])
        sources = sorted(folder.glob("*.cpp"))
        costs = [run_in(folder, [*COMPILER, *flags, "-I", RUNTIME_HEADERS, "-c", source.name])
                 for source in sources]
        objects = [source.with_suffix(".o").name for source in sources]
        costs.append(run_in(folder, [*COMPILER, *objects, "-lsystemc", "-o", "model"]))
    return Cost(sum(cost.seconds for cost in costs), max(cost.megabytes for cost in costs))


def median_costs(jobs, runs):
    """The jobs take turns, so that a busy moment of the machine weighs on them alike."""
    rounds = [[run_once(*job) for job in jobs] for _ in range(runs)]
    return [Cost(*map(statistics.median, zip(*costs))) for costs in zip(*rounds)]


def write_design(folder, name, size):
    """Once for each name and size: the comparisons and the builds of the models share the netlists."""
    design = folder / f"{name}{size}.v"
    if not design.exists():
        with design.open("w") as file:
            workloads.write(name, size, file)
    return design


def ratio(value, base, largest):
    return f"{value / base:6.2f}{within(value / base, largest)}"


def within(value, largest):
    return f"{'' if value <= largest else ' MISSED':7}"


def compare_with_reference(yelt, designs, runs):
    print(f"Beside {' '.join(REFERENCE)} (goals: {LARGEST_TIME_RATIO} of its time, {LARGEST_MEMORY_RATIO} of its memory)")
    print(f"{'':18}{'yelt':>9}{'iverilog':>10}{'ratio':>7}{'yelt':>16}{'iverilog':>10}{'ratio':>7}")
    for name, (large, _) in designs.items():
        ours, theirs = median_costs([([yelt], large), (REFERENCE, large)], runs)
        print(f"{f'{name} {SIZES[name]}':18}"
              f"{ours.seconds:7.3f} s{theirs.seconds:8.3f} s {ratio(ours.seconds, theirs.seconds, LARGEST_TIME_RATIO)}"
              f"{ours.megabytes:6.0f} MB{theirs.megabytes:7.0f} MB "
              f"{ratio(ours.megabytes, theirs.megabytes, LARGEST_MEMORY_RATIO)}", flush=True)


def compare_with_plain(yelt, designs, runs):
    print(f"\nWith -x beside a plain run (goal: {LARGEST_XML_COST} times as long)")
    print(f"{'':18}{'-x':>9}{'plain':>10}{'ratio':>7}")
    for name, (large, _) in designs.items():
        xml, plain = median_costs([([yelt, "-x"], large), ([yelt], large)], runs)
        print(f"{f'{name} {SIZES[name]}':18}{xml.seconds:7.3f} s{plain.seconds:8.3f} s "
              f"{ratio(xml.seconds, plain.seconds, LARGEST_XML_COST)}", flush=True)


def compare_with_tenth(yelt, designs, runs):
    print(f"\nAgainst a tenth of the size (goal: {LARGEST_GROWTH:.0f} times as long)")
    print(f"{'':18}{'whole':>9}{'tenth':>10}{'ratio':>7}")
    for name, (large, small) in designs.items():
        for options in OPTION_SETS:
            whole, tenth = median_costs([([yelt, *options], large), ([yelt, *options], small)], runs)
            print(f"{' '.join([name, str(SIZES[name]), *options]):18}{whole.seconds:7.3f} s{tenth.seconds:8.3f} s "
                  f"{ratio(whole.seconds, tenth.seconds, LARGEST_GROWTH)}", flush=True)


def compare_model_builds(yelt, folder):
    print(f"\nBuilding the models of netlists with {' '.join(COMPILER)}, once each")
    print(f"{'':18}{'flags':>9}{'time':>10}{'goal':>7}{'memory':>16}{'goal':>10}")
    for gates, flags, seconds, megabytes in MODEL_BUILDS:
        cost = build_model(yelt, write_design(folder, "netlist", gates), flags)
        print(f"{f'netlist {gates}':18}{' '.join(flags) or '-O0':>9}{cost.seconds:8.1f} s{seconds:5} s"
              f"{within(cost.seconds, seconds)}{cost.megabytes:6.0f} MB{megabytes:6} MB "
              f"{within(cost.megabytes, megabytes)}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--yelt", default="build/yelt", type=os.path.abspath)
    parser.add_argument("--runs", default=5, type=int, help="how many runs each median is taken of")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        designs = {name: (write_design(folder, name, size), write_design(folder, name, size // 10))
                   for name, size in SIZES.items()}
        compare_with_reference(arguments.yelt, designs, arguments.runs)
        compare_with_tenth(arguments.yelt, designs, arguments.runs)
        compare_with_plain(arguments.yelt, designs, arguments.runs)
        compare_model_builds(arguments.yelt, folder)


if __name__ == "__main__":
    main()

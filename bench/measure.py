#!/usr/bin/env python3
"""Time whole translations of large designs: beside a simulator's front end, against a tenth of their size, and with
the XML export beside without it."""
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

Cost = collections.namedtuple("Cost", "seconds megabytes")


def run_once(command, design):
    """In a new folder, so that every run creates its files."""
    with tempfile.TemporaryDirectory(dir=design.parent) as folder, tempfile.TemporaryFile() as log:
        shutil.copy(design, folder)
        start = time.perf_counter()
        process = subprocess.Popen([*command, design.name], cwd=folder, stdout=log, stderr=log)
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            log.seek(0)
            sys.exit(f"{' '.join(command)} {design.name} failed:\n{log.read()[-2000:].decode(errors='replace')}")
    return Cost(seconds, usage.ru_maxrss / 1024)


def median_costs(jobs, runs):
    """The jobs take turns, so that a busy moment of the machine weighs on them alike."""
    rounds = [[run_once(*job) for job in jobs] for _ in range(runs)]
    return [Cost(*map(statistics.median, zip(*costs))) for costs in zip(*rounds)]


def write_design(folder, name, size):
    design = folder / f"{name}{size}.v"
    with design.open("w") as file:
        workloads.write(name, size, file)
    return design


def ratio(value, base, largest):
    return f"{value / base:6.2f}{'' if value / base <= largest else ' MISSED':7}"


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


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kills the self-playing game with SIGKILL at random moments, again and again,
on one data folder, and checks after every kill that the saved progress is a
sound database and that nothing the game had reported as stored was lost.

  tools/crash_soak.py --game build/bin/farshot --kills 300

It runs until the game has been killed --kills times (a run that ends on its
own before its moment is checked too, and does not count as a kill).

The game prints "stored: total_coins N, levels_unlocked M" after each level.
After a kill the file must pass PRAGMA integrity_check, and each value must be
at least the last one reported (and the last one read from the file): the
bot only ever earns. Exit status 0 when every check held.
"""
import argparse
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

STORED = re.compile(rb"stored: total_coins (-?\d+), levels_unlocked (-?\d+)")
KEYS = ("total_coins", "levels_unlocked")


def read_store(path):
    """integrity_check's verdict and the two values, as another program sees them."""
    db = sqlite3.connect(path, timeout=5)
    try:
        verdict = "; ".join(row[0] for row in db.execute("PRAGMA integrity_check"))
        values = {key: 0 for key in KEYS}
        for key, ival in db.execute("SELECT key, ival FROM prefs WHERE key IN (?, ?)", KEYS):
            values[key] = ival
        return verdict, values
    finally:
        db.close()


def play_and_kill(args, data_dir, run, delay):
    """Starts the game, kills it after `delay` seconds; returns (exit code, reports, stderr tail)."""
    command = [args.game, "--headless", "--autoplay", "--levels", args.levels, "--data-dir", data_dir,
               "--seed", str(run), "--log-level", "warning"]
    game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    reports, errors = [], []

    def read(stream, sink, keep):
        for line in stream:
            if keep(line):
                sink.append(line)

    readers = [threading.Thread(target=read, args=(game.stdout, reports, STORED.search)),
               threading.Thread(target=read, args=(game.stderr, errors, lambda _: True))]
    for r in readers:
        r.start()
    try:
        game.wait(timeout=delay)
    except subprocess.TimeoutExpired:
        game.send_signal(signal.SIGKILL)
        game.wait()
    for r in readers:
        r.join()
    return game.returncode, reports, b"".join(errors[-5:]).decode(errors="replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the farshot executable")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--levels", default="1-10", help="what the bot plays each run")
    parser.add_argument("--max-delay", type=float, default=4.0, help="latest kill, seconds after the start")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="farshot-soak-")
    store = os.path.join(data_dir, "prefs.sqlite")
    floor = {key: 0 for key in KEYS}  # the least the file may hold now
    kills = integrity_failures = lost = unexpected = runs = 0
    started = time.monotonic()
    try:
        while kills < args.kills and runs < 3 * args.kills:
            runs += 1
            run = runs
            code, reports, tail = play_and_kill(args, data_dir, run, rng.uniform(0.0, args.max_delay))
            if code == -signal.SIGKILL:
                kills += 1
            elif code != 0:
                unexpected += 1
                print(f"run {run}: the game exited with {code} before the kill: {tail.strip()}")
            for line in reports:
                m = STORED.search(line)
                for key, value in zip(KEYS, (int(m.group(1)), int(m.group(2)))):
                    floor[key] = max(floor[key], value)
            if not os.path.exists(store):
                if any(floor.values()):
                    lost += 1
                    print(f"run {run}: the saved progress is gone")
                continue
            verdict, values = read_store(store)
            if verdict != "ok":
                integrity_failures += 1
                print(f"run {run}: integrity_check: {verdict}")
            for key in KEYS:
                if values[key] < floor[key]:
                    lost += 1
                    print(f"run {run}: {key} is {values[key]} after the kill, {floor[key]} had been stored")
                floor[key] = max(floor[key], values[key])
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    seconds = time.monotonic() - started
    print(f"{kills} kills in {runs} runs ({seconds:.0f} s): {integrity_failures} integrity failures, "
          f"{lost} lost progress, {unexpected} unexpected exits; final total_coins {floor['total_coins']}, "
          f"levels_unlocked {floor['levels_unlocked']}")
    return 0 if kills == args.kills and integrity_failures == 0 and lost == 0 and unexpected == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

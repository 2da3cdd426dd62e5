#!/usr/bin/env python3
"""Measures what each level has alive at once and writes it into the level data as the level's pool sizes.

Each mission is played by the autoplay bot (`flakstorm --headless --no-draw --autoplay --missions 1`) from
the save a player would have on reaching it (the one scripts/balance_runs.py prepares), with several seeds
and with the bot at full pace and with the novice's limits; a survival game is played the same way. At the
end of every mission the game logs "Pools at most in play: NAME=N ...", the most objects of each pooled
template handed out at once. The largest figure of all runs of a level becomes its "pools" entry in
assets/config/levels.json (survival: assets/config/survival.json), which the level's start fills, so that
play takes its objects from the pools without building any.

Usage: scripts/pool_sizes.py [BUILD_DIR] [SEEDS]   e.g. build 1,2,3,4   (JOBS=N runs N games at a time)
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from balance_runs import prepared_progress  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PEAKS = re.compile(r"Pools at most in play:(.*)")
PROFILES = [None, "novice"]


def play(binary, mission, seed, profile):
    """The pool peaks of one game: {name: count}. `mission` 0 is a survival game."""
    with tempfile.TemporaryDirectory() as folder:
        if mission > 0:
            with open(os.path.join(folder, "progress.json"), "w") as f:
                json.dump(prepared_progress(mission - 1), f)
        with open(os.path.join(folder, "config.json"), "w") as f:
            json.dump({"hideTutorial": True, "touchId": 1}, f)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="1")
        command = [binary, "--headless", "--no-draw", "--autoplay", "--missions", "1", "--seed", str(seed),
                   "--data-dir", folder]
        if mission == 0:
            command.append("--survival")
        if profile:
            command += ["--profile", profile]
        out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=1800)
    peaks = {}
    for line in (out.stdout + out.stderr).splitlines():
        m = PEAKS.search(line)
        if m:
            for item in m.group(1).split():
                name, count = item.rsplit("=", 1)
                peaks[name] = max(peaks.get(name, 0), int(count))
    if not peaks:
        print(f"mission {mission} seed {seed}: no pool line in the game's output", file=sys.stderr)
    return mission, peaks


def sizes(peaks):
    return [{"id": name, "qty": count} for name, count in sorted(peaks.items())]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    seeds = [int(s) for s in (sys.argv[2] if len(sys.argv) > 2 else "1,2,3,4").split(",")]
    binary = os.path.join(build, "flakstorm")
    levels_file = os.path.join(ROOT, "assets", "config", "levels.json")
    survival_file = os.path.join(ROOT, "assets", "config", "survival.json")
    with open(levels_file) as f:
        levels = json.load(f)
    with open(survival_file) as f:
        survival = json.load(f)
    missions = list(range(0, len(levels["levels"]) + 1))
    runs = [(m, s, p) for m in missions for s in seeds for p in PROFILES]
    merged = {m: {} for m in missions}
    with ThreadPoolExecutor(int(os.environ.get("JOBS", "4"))) as pool:
        for mission, peaks in pool.map(lambda r: play(binary, *r), runs):
            for name, count in peaks.items():
                merged[mission][name] = max(merged[mission].get(name, 0), count)
    for m in missions:
        record = survival if m == 0 else levels["levels"][m - 1]
        record["pools"] = sizes(merged[m])
        total = sum(merged[m].values())
        print(f"{'survival' if m == 0 else 'mission ' + str(m)}: {len(merged[m])} pools, {total} objects")
    for path, data in ((levels_file, levels), (survival_file, survival)):
        with open(path, "w") as f:
            f.write(json.dumps(data, indent=4, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()

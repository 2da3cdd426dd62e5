#!/usr/bin/env python3
"""Plays every campaign mission with the autoplay bot over several seeds and prints the balance table.

It runs the long test CampaignRunTest.LongTheBotWinsEveryMissionFromAPreparedSave once per seed
(FLAKSTORM_SEED), which plays each mission from the save a player would have on reaching it, and reads
the mission lines it prints. Usage: scripts/balance_runs.py [BUILD_DIR] [SEEDS]
"""
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LINE = re.compile(r"^mission (\d+): (won|lost), score (\d+), kills (\d+) of (\d+), lives lost (\d+), time ([\d.]+) s",
                  re.M)


def play(binary, seed):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen", FLAKSTORM_SEED=str(seed))
    out = subprocess.run([binary, "--gtest_filter=*LongTheBotWinsEveryMission*"], capture_output=True, text=True,
                         env=env, timeout=1800).stdout
    return {int(m[0]): {"won": m[1] == "won", "score": int(m[2]), "lives": int(m[5]), "time": float(m[6])}
            for m in LINE.findall(out)}


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    seeds = list(range(1, 1 + (int(sys.argv[2]) if len(sys.argv) > 2 else 5)))
    levels = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "config",
                                         "levels.json")))["levels"]
    binary = os.path.join(build, "flakstorm_tests")
    with ThreadPoolExecutor(max_workers=min(len(seeds), int(os.environ.get("JOBS", "5")))) as pool:
        runs = list(pool.map(lambda s: play(binary, s), seeds))
    print("| Mission | Boss (tier) | Length s | Bot wins | Lives lost | Score | Time s |")
    print("|---:|---|---:|---:|---:|---:|---:|")
    for i, level in enumerate(levels, start=1):
        rs = [run[i] for run in runs if i in run]
        n = max(1, len(rs))
        print(f"| {i} | {level['boss'][5:]} ({level['tier']}) | {level['length']} | {sum(r['won'] for r in rs)}/{len(seeds)} "
              f"| {sum(r['lives'] for r in rs) / n:.1f} | {sum(r['score'] for r in rs) / n:.0f} "
              f"| {sum(r['time'] for r in rs) / n:.0f} |")


if __name__ == "__main__":
    main()

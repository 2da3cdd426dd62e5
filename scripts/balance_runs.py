#!/usr/bin/env python3
"""Plays campaign missions with the autoplay bot over several seeds and prints the balance table.

Each run is the game itself (`flakstorm --headless --no-draw --autoplay --missions 1`) in a data folder of
its own holding the save a player would have on reaching the mission: `unlockedLevelId` = the mission's
index, the skill points handed out by then spent as the shop's Go spends them (skills topped up in index
order), one upgrade level per two missions cleared (rays, damage, rate, speed in turn), the tutorial hidden. The long test CampaignRunTest.Long_TheBotWinsEveryMissionFromAPreparedSave
plays the same saves in-process.

Usage: scripts/balance_runs.py [BUILD_DIR] [SEEDS] [MISSIONS]   e.g. build 10 2,5,7-9
Prints one line per run with -v. PROFILE=novice or PROFILE=skilled gives the bot a player's limits (its
pace, how soon it notices a bullet, its aim error, how soon it turns about again: see PROFILES and
docs/balance.md); REACTION=S sets the pace alone (or overrides the profile's). SCHEME=1..3 picks the
control scheme (default 1, the two sticks). JOBS=N runs N games at a time (default 8).
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# The bot's named profiles (`--profile`): seconds each decision is held, seconds before a new bullet or
# warning is noticed, degrees of aim error (standard deviation), seconds between two turnabouts. The game
# holds the same figures (src/bot/BotProfile.cpp); they are listed here for the table's heading.
PROFILES = {
    "novice": {"reaction": 0.5, "notice": 0.25, "aim": 4.0, "turnabout": 0.6},
    "skilled": {"reaction": 0.25, "notice": 0.15, "aim": 1.5, "turnabout": 0.3},
}
LINE = re.compile(r"mission (\d+): (won|lost), score (\d+), kills (\d+) of (\d+), lives lost (\d+), time ([\d.]+) s")
SKILLS, MAX_SKILL, MAX_POINTS, MAX_UPGRADE = 6, 3, 18, 4


def prepared_progress(index):
    points, skills = min(index, MAX_POINTS), []
    for _ in range(SKILLS):
        level = min(points, MAX_SKILL)
        skills.append(level)
        points -= level
    upgrades = {"bulletRaysLevel": 0, "bulletDamageLevel": 0, "bulletRateLevel": 0, "tankSpeedLevel": 0}
    names = list(upgrades)
    for k in range(index // 2):
        upgrades[names[k % 4]] = min(upgrades[names[k % 4]] + 1, MAX_UPGRADE)
    return {"unlockedLevelId": index, "skills": skills, "shield": 1, "bomb": 1, **upgrades}


def play(binary, mission, seed):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "progress.json"), "w") as f:
            json.dump(prepared_progress(mission - 1), f)
        with open(os.path.join(folder, "config.json"), "w") as f:
            json.dump({"hideTutorial": True, "touchId": int(os.environ.get("SCHEME", "1"))}, f)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="1")
        command = [binary, "--headless", "--no-draw", "--autoplay", "--missions", "1", "--seed", str(seed),
                   "--data-dir", folder]
        if os.environ.get("PROFILE"):
            command += ["--profile", os.environ["PROFILE"]]
        if os.environ.get("REACTION") or not os.environ.get("PROFILE"):
            command += ["--reaction", os.environ.get("REACTION", "0")]
        out = subprocess.run(command, capture_output=True, text=True, env=env, timeout=1800).stdout
    m = LINE.search(out)
    if not m:
        return mission, seed, None
    return mission, seed, {"won": m[2] == "won", "score": int(m[3]), "kills": int(m[4]), "spawned": int(m[5]),
                           "lives": int(m[6]), "time": float(m[7])}


def parse_missions(text, count):
    if not text:
        return list(range(1, count + 1))
    chosen = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        chosen += list(range(int(a), int(b or a) + 1))
    return chosen


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    verbose = "-v" in sys.argv[1:]
    build = args[0] if args else "build"
    seeds = list(range(1, 1 + (int(args[1]) if len(args) > 1 else 5)))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    levels = json.load(open(os.path.join(root, "assets", "config", "levels.json")))["levels"]
    missions = parse_missions(args[2] if len(args) > 2 else "", len(levels))
    binary = os.path.join(build, "flakstorm")
    profile = os.environ.get("PROFILE", "")
    if profile and profile not in PROFILES:
        sys.exit(f"unknown PROFILE {profile}: one of {', '.join(PROFILES)}")
    print(f"bot: profile {profile or 'none'} {PROFILES.get(profile, '')}, reaction {os.environ.get('REACTION', '-')}, "
          f"scheme {os.environ.get('SCHEME', '1')}, seeds 1-{len(seeds)}")
    jobs = [(m, s) for m in missions for s in seeds]
    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "8"))) as pool:
        runs = list(pool.map(lambda job: play(binary, *job), jobs))
    if verbose:
        for mission, seed, r in runs:
            print(f"mission {mission} seed {seed}: {r}")
    print("| Mission | Boss (tier) | Length s | Bot wins | Lives lost | Kills | Score | Time s |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|")
    for i in missions:
        level = levels[i - 1]
        rs = [r for mission, _, r in runs if mission == i and r]
        n = max(1, len(rs))
        print(f"| {i} | {level['boss'][5:]} ({level['tier']}) | {level['length']} | {sum(r['won'] for r in rs)}/{len(seeds)} "
              f"| {sum(r['lives'] for r in rs) / n:.1f} | {sum(r['kills'] for r in rs) / n:.1f} "
              f"| {sum(r['score'] for r in rs) / n:.0f} "
              f"| {sum(r['time'] for r in rs) / n:.0f} |")


if __name__ == "__main__":
    main()

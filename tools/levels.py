"""The shipped levels: the battlefield each one is fought on, what the wave
spawner sends there and the sky it is fought under. Index 0 of every level
table the mission scene gets is unused (levels count from 1); add a level by
adding a row.

Levels come in missions of forty (the menu's two level lists). Each mission
starts gently, brings in every kind of battle, rises in waves, wave sizes,
vehicles and the rockets those vehicles fire back, and lets the player
breathe now and then (the rows marked "breather").

A battlefield's kind (post, rides, assault, compounds, mounted post) is in
tools/make_battlefields.py. Levels on a battlefield whose soldiers are placed
in groups (rides, assault) need no spawner waves: the groups are the waves
there, and spawner waves add soldiers at its start points (on the advance
they would fight from the street's cover ahead of the first stand point,
out of its sight: the advance keeps to its groups).
"""
from collections import namedtuple

# waves: spawner waves; wave_size: upper bound (exclusive) of a wave's random size
# (a wave holds 3 soldiers up to wave_size, at most 11);
# helis, humvees: vehicles the spawner sends (and the rockets the player gets for them);
# sky: which of the battlefield's skies (0, 1, 2) the level is fought under.
Level = namedtuple("Level", "battlefield waves wave_size helis humvees sky")

LEVELS_IN_MISSION = 40

# Battlefields that bring their vehicles in by themselves (vehicle_caller): the
# spawner's vehicles need no waves to come between there.
CALLS_VEHICLES = {"env_hilltop", "env_airfield"}

L = Level
LEVELS = [
    # ---- Mission 1 ------------------------------------------------------------
    L("env_desert", 2, 3, 0, 0, 0),     # 1: a few soldiers in the open, time to find the scope
    L("env_harbour", 2, 3, 0, 0, 0),    # 2
    L("env_village", 0, 3, 0, 0, 0),    # 3: the first advance
    L("env_pass", 2, 4, 0, 0, 0),       # 4
    L("env_compound", 1, 3, 0, 0, 0),   # 5: towers and paratroopers
    L("env_desert", 3, 4, 0, 1, 1),     # 6: the first humvee
    L("env_valley", 0, 3, 0, 0, 0),     # 7: the first helicopter ride
    L("env_depot", 1, 3, 0, 1, 0),      # 8
    L("env_harbour", 2, 3, 0, 0, 1),    # 9: breather
    L("env_bay", 0, 3, 0, 0, 0),        # 10: the first boat ride
    L("env_hilltop", 0, 3, 1, 2, 0),    # 11: the mount
    L("env_pass", 3, 4, 1, 0, 1),       # 12: the first gunship
    L("env_village", 0, 3, 0, 0, 1),    # 13
    L("env_snowbase", 3, 5, 0, 1, 2),     # 14
    L("env_compound", 2, 3, 0, 0, 1),   # 15
    L("env_refinery", 2, 3, 0, 0, 1),      # 16
    L("env_harbour", 2, 3, 0, 0, 0),    # 17: breather
    L("env_valley", 0, 3, 0, 0, 1),     # 18: from here on the player's protection after a hit is short
    L("env_pass", 3, 4, 1, 0, 0),       # 19
    L("env_airfield", 0, 3, 2, 2, 1),    # 20
    L("env_desert", 3, 4, 0, 1, 0),     # 21
    L("env_jungle", 0, 3, 0, 0, 1),        # 22
    L("env_city",   0, 3, 0, 0, 0),    # 23
    L("env_compound", 2, 3, 0, 0, 2),   # 24
    L("env_harbour", 2, 3, 0, 0, 2),    # 25: breather
    L("env_depot", 1, 3, 0, 1, 2),      # 26
    L("env_pass", 3, 5, 1, 0, 2),       # 27
    L("env_valley", 1, 3, 0, 0, 2),     # 28
    L("env_desert", 3, 5, 0, 1, 1),     # 29
    L("env_hilltop", 0, 3, 2, 3, 2),    # 30
    L("env_snowbase", 3, 4, 1, 0, 1),    # 31
    L("env_village", 0, 3, 0, 0, 0),    # 32
    L("env_bay", 1, 3, 0, 0, 2),        # 33
    L("env_snowbase", 2, 3, 0, 0, 0),     # 34: breather
    L("env_compound", 2, 3, 0, 0, 0),   # 35
    L("env_refinery", 2, 3, 0, 0, 0),      # 36
    L("env_pass", 4, 5, 0, 1, 1),       # 37
    L("env_valley", 1, 4, 0, 0, 0),     # 38
    L("env_harbour", 3, 5, 1, 1, 0),    # 39
    L("env_hilltop", 0, 3, 3, 3, 1),    # 40: the mission's last stand
    # ---- Mission 2 ------------------------------------------------------------
    L("env_pass", 2, 4, 0, 0, 2),       # 41: a new front, a gentler start
    L("env_harbour", 2, 4, 0, 1, 2),    # 42
    L("env_city",   0, 3, 0, 0, 1),    # 43
    L("env_compound", 2, 3, 0, 0, 2),   # 44
    L("env_snowbase", 3, 4, 1, 0, 2),     # 45
    L("env_valley", 0, 3, 0, 0, 1),     # 46
    L("env_depot", 1, 3, 0, 1, 2),      # 47
    L("env_harbour", 2, 3, 0, 0, 0),    # 48: breather
    L("env_jungle", 0, 3, 0, 0, 0),        # 49
    L("env_airfield", 0, 3, 2, 2, 2),    # 50
    L("env_pass", 3, 5, 0, 1, 0),       # 51
    L("env_village", 0, 3, 0, 0, 0),    # 52
    L("env_desert", 3, 5, 0, 1, 0),     # 53
    L("env_compound", 2, 3, 0, 0, 0),   # 54
    L("env_refinery", 2, 3, 0, 0, 0),      # 55
    L("env_desert", 2, 3, 0, 0, 1),     # 56: breather
    L("env_valley", 1, 3, 0, 0, 2),     # 57
    L("env_harbour", 3, 5, 1, 0, 1),    # 58
    L("env_hilltop", 0, 3, 2, 3, 0),    # 59
    L("env_bay", 1, 3, 0, 0, 1),        # 60
    L("env_snowbase", 4, 5, 1, 0, 1),       # 61
    L("env_city",   0, 3, 0, 0, 1),    # 62
    L("env_compound", 2, 4, 0, 0, 1),   # 63
    L("env_depot", 1, 4, 0, 1, 1),      # 64
    L("env_harbour", 2, 4, 0, 0, 2),    # 65: breather
    L("env_desert", 4, 5, 0, 1, 2),     # 66
    L("env_valley", 1, 4, 0, 0, 1),     # 67
    L("env_airfield", 0, 3, 3, 3, 1),    # 68
    L("env_jungle", 1, 4, 0, 0, 2),        # 69
    L("env_pass", 4, 6, 1, 1, 2),       # 70
    L("env_city",   0, 3, 0, 0, 2),    # 71
    L("env_compound", 2, 3, 0, 0, 2),   # 72
    L("env_desert", 2, 4, 0, 0, 0),     # 73: breather
    L("env_refinery", 2, 4, 0, 1, 2),      # 74
    L("env_harbour", 4, 6, 1, 1, 0),    # 75
    L("env_valley", 2, 4, 0, 0, 2),     # 76
    L("env_bay", 2, 4, 0, 0, 0),        # 77
    L("env_snowbase", 4, 6, 1, 1, 0),       # 78
    L("env_desert", 5, 6, 1, 2, 1),     # 79
    L("env_hilltop", 0, 3, 4, 4, 2),    # 80: the last stand
]


def check(levels, battlefields):
    """Rules every row keeps; a broken one would leave its level unwinnable or bare."""
    problems = []
    for n, level in enumerate(levels, start=1):
        where = f"level {n} ({level.battlefield})"
        if level.battlefield not in battlefields:
            problems.append(f"{where}: no such battlefield")
        if level.waves == 0 and (level.helis or level.humvees) and level.battlefield not in CALLS_VEHICLES:
            # The spawner sends vehicles between waves and after the last one: with no
            # wave none would come, and the level would wait for them for ever.
            problems.append(f"{where}: vehicles need at least one spawner wave")
        if not 3 <= level.wave_size <= 12:
            problems.append(f"{where}: wave_size {level.wave_size} is outside 3 to 12")
        if level.sky not in (0, 1, 2):
            problems.append(f"{where}: sky {level.sky} is not 0, 1 or 2")
    if len(levels) % LEVELS_IN_MISSION:
        problems.append(f"{len(levels)} levels do not fill missions of {LEVELS_IN_MISSION}")
    return problems


def table(field):
    """One column of the level table, with the unused entry 0 in front."""
    return [None if field == "battlefield" else 0] + [getattr(level, field) for level in LEVELS]


def skies(battlefield):
    """The sky of every level fought on a battlefield, by level number (0 elsewhere)."""
    return [0] + [level.sky if level.battlefield == battlefield else 0 for level in LEVELS]

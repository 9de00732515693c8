"""The shipped levels: the battlefield each one is fought on and what the wave
spawner sends there. Index 0 of every level table the mission scene gets is
unused (levels count from 1); add a level by adding a row.

A battlefield's kind (post, rides, assault, compounds, mounted post) is in
tools/make_battlefields.py. Levels on a battlefield whose soldiers are placed
in groups (rides, assault) usually have no spawner waves: the groups are the
waves there.
"""
from collections import namedtuple

# waves: spawner waves; wave_size: upper bound (exclusive) of a wave's random size;
# helis, humvees: vehicles the spawner sends (and rockets the player gets for them).
Level = namedtuple("Level", "battlefield waves wave_size helis humvees")

LEVELS = [
    Level("env_desert", 1, 4, 0, 0),
    Level("env_harbour", 1, 4, 0, 0),
    Level("env_village", 0, 4, 0, 0),
    Level("env_compound", 1, 4, 0, 0),
    Level("env_valley", 0, 4, 0, 0),
    Level("env_pass", 2, 6, 1, 0),
    Level("env_depot", 1, 4, 0, 1),
    Level("env_bay", 0, 4, 0, 0),
    Level("env_hilltop", 0, 4, 2, 3),
    Level("env_desert", 3, 7, 1, 1),
]


def table(field):
    """One column of the level table, with the unused entry 0 in front."""
    return [None if field == "battlefield" else 0] + [getattr(level, field) for level in LEVELS]

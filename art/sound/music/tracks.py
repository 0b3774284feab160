"""The game's music, written as notes. Battle tracks play in a fight (the first two open levels
1 and 2), map tracks everywhere else; the two lists share no track. Each track states a theme,
answers it with a contrasting section in another key area and texture, builds, and returns."""

from music.dark_front import dark_front
from music.harbour_waltz import harbour_waltz
from music.iron_march import iron_march
from music.open_road import open_road
from music.quiet_hours import quiet_hours
from music.steel_storm import steel_storm

BATTLE = {"music_battle_1": iron_march, "music_battle_2": steel_storm,
          "music_battle_3": dark_front}
MAP = {"music_map_1": open_road, "music_map_2": quiet_hours, "music_map_3": harbour_waltz}
TRACKS = {**BATTLE, **MAP}

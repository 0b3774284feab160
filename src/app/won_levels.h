#pragma once

// Writes into the open preferences the progress of a player who has come as far as `level`: the
// privacy terms accepted, levels 1 to `level` - 1 won in normal mode with full armour, and what
// those wins unlock (the tower kind a level introduces, the boosters of the lessons). The bot and
// the play tests start their fights from it.
void WinLevelsBefore(int level);

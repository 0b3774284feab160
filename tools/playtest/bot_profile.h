#pragma once

struct BotOptions;

// Writes the progress of a player who has come as far as the bot's level into the open (fresh)
// preferences: the terms accepted, the levels before it won in normal mode with what winning them
// unlocks, the crystals they paid and the research their gold buys; for an idle run no research, and the
// level itself counted as won. Then sets the fight wanted. Returns the number of research nodes bought.
int PrepareBotProfile(const BotOptions& options);

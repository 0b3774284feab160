#pragma once

// Gives every one of the 38 fields of the whole-save string a value of its own, through the
// game's own save operations, so that a field lost on the way shows.
void MakeDistinctProgress();

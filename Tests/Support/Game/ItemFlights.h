#pragma once
// The flights of the second item system's widgets in a played game: whether
// an item widget of the current map flies, and frames played until none
// does.

namespace projecttest {

class MapGame;

// Whether an item widget anywhere in the current map flies.
bool ItemWidgetFlies(const MapGame& game);
// Frames of the step until no item widget of the current map flies (at most
// the count); false when one still does.
bool FinishItemFlights(MapGame& game, int maxFrames, double step = 0.05);

}  // namespace projecttest

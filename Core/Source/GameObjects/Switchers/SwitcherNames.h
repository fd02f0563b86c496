#pragma once
// The names that the switcher classes' field tables and their code both
// use: the zoom switchers' events and the glimmering bit several switchers
// register. Each is one string for the whole program, so the table that
// registers a name and the code that fires it can never drift apart. The
// switchers' "Target" is the zoom unit's (ZoomNames.h).

namespace zk::switcher_names {

// The zoom and pop-up switchers' events.
inline constexpr const char kOnCloseUp[] = "OnCloseUp";
inline constexpr const char kOnTargetExpired[] = "OnTargetExpired";

// The bit of the zoom, full-screen zoom and minigame switchers.
inline constexpr const char kTurnOffGlimmeringAfterVisit[] = "Turn off glimmering after visit";

}  // namespace zk::switcher_names

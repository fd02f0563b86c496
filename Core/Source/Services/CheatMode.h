#pragma once
// The process-wide cheat mode: on for a developer build's players and for the
// cheat profile, off for everyone else. The profile manager decides it when a
// profile becomes active; input, the project and the console read it.

namespace zk {

bool AreCheatsEnabled();
void SetCheatsEnabled(bool enabled);

}  // namespace zk

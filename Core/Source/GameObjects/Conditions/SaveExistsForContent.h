#pragma once
// Whether the active player has a saved game of a game content: the save
// package in the profiles folder, or else its backup, found and intact.
// The game-state conditions and the play actions ask it.

#include <string>

namespace zk {

// False without a profile manager, an active profile or a file system.
bool SaveExistsForContent(const std::string& contentName);

}  // namespace zk

#pragma once
// What the console asks of the project beyond its plain getters: the level
// switch by cheat, the save request and the background round trip. Kept in
// one place so that the project's own game-flow operations can take these
// over one by one.

#include <string>

namespace zk {

class CProject;

// Asks for the switch to the level whose "Cheat" property is the text; the
// next frame makes it. Nothing when no node has it; true when one was found.
bool SwitchConsoleMapByCheat(CProject& project, const std::string& cheat);
// Asks for a save at the project's next save point.
void RequestConsoleSave(CProject& project);
// The project goes to the background and comes back within one frame.
void SimulateBackgroundAndResume(CProject& project);
// Whether the host asked for an automatic run (screenshot scripts start by
// themselves then).
bool IsConsoleAutomaticRun(CProject& project);

}  // namespace zk

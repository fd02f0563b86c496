#pragma once
// What the console asks of the project beyond its plain getters: the level
// switch by cheat, the save request, the background round trip and the
// achievements list. Kept in one place so that the project's own game-flow
// operations can take these over one by one.

#include <string>
#include <vector>

namespace zk {

class CProject;

struct SConsoleAchievement {
    bool valid = false;
    bool completed = false;
    float progress = 0.0f;
    std::string name;
};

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
// The project's achievements; false when the project keeps none.
bool GetConsoleAchievements(CProject& project, std::vector<SConsoleAchievement>& out);

}  // namespace zk

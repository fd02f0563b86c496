#pragma once
// Plays the game from a text script and takes screenshots without a player:
// "goto <cheat>" switches the level, "press <F13..F24>" sends a key up to the
// map's objects, "wait <seconds>" pauses the script, "snap" takes a
// screenshot of the next rendered frame. When the script is used up the game
// is asked to close. A generator object placed in a scene drives the script
// with its frame updates; the script itself is process-wide.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>
#include <vector>

namespace zk {

class CScreenshotGenerator : public CHierarchyObject {
    ZK_RTTI_CLASS(CScreenshotGenerator)

public:
    static constexpr const char* kDefaultScript = "screenshots.script";
    // A "wait" never pauses longer than this.
    static constexpr float kLongestWait = 10.0f;
    // Pause after every command other than "wait".
    static constexpr float kCommandPause = 0.1f;

    ~CScreenshotGenerator() override;

    // Reads the script through the file system, appends its tokens and runs
    // the first command.
    static void Start(const std::string& scriptFile);
    // Runs the command at the front of the script and removes its tokens.
    static void ExecuteNextCommand();

    void Update(float frameTime) override;
    void EnterLocation() override;
    void OnLoad() override;

    float GetCountdown() const { return m_Countdown; }
    // A "wait" sets the time to the next command.
    void OverrideCountdown(float seconds) { m_Countdown = seconds; }

    // Script state, for tools and tests.
    static bool IsRunning();
    static size_t GetPendingTokenCount();
    // Where the screenshots go: "screenshots" under the file system's first
    // root; the files are "screenshot_000.png", "screenshot_001.png", ...
    static std::string GetScreenshotFolder();
    // Forgets the script and the shots taken (a new run of the engine).
    static void Reset();

private:
    float m_Countdown = 1.0f;
};

// Cuts script text into its tokens: trimmed of blanks, tabs and line ends,
// then cut at spaces and line ends; empty pieces dropped.
std::vector<std::string> SplitScreenshotScript(const std::string& text);
// The key code of a key name F13 to F24 (letter case ignored), or -1.
int ScreenshotKeyCode(const std::string& name);

}  // namespace zk

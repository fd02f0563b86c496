#pragma once
// The standard HUD of the kit's games, written into the HUD's map file as a
// designer lays it out: the scene "HUDScene" holding the HUD "HUD" (at the
// origin, without a size, so only its controls take the pointer) with
//   MenuButton          "Menu button"
//   SkipParent          "MG Skip parent", holding
//     SkipButton          "MG Skip button"
//     DisabledSkipButton  "MG Disabled Skip button"
//     SkipProgress        "Skip Progress Animation": an animation object whose
//                         scenario SkipProgressScenario widens SkipProgressBar
//                         over one second (the HUD sets its duration)
//   HelpSnapLeft, HelpSnapRight  "MG Help Snap To Object Left/Right"
//   HelpLabel           "Help Label", between the snap objects
//   HelpScenario        "Show Help Scenario" (the label's alpha, 0.5 s)
//   GuidelinesButton    "MG guidelines button"
//   GuidelinesSwitcher  "MG guidelines popup switcher"
//   SwitcherButton      "MG Switcher button"
//   ContextLabel        "Cursor context label"
//   Blackbars           "Blackbars widget" with its "ShowScenario" and
//                       "HideScenario" (0.3 s each)
// All on a 1024 x 768 screen.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace projecttest {
class FileBuilder;
}  // namespace projecttest

namespace mgkit {

namespace hud {
inline constexpr const char* kScene = "HUDScene";
inline constexpr const char* kHud = "HUD";
inline constexpr const char* kMenuButton = "MenuButton";
inline constexpr const char* kSkipParent = "SkipParent";
inline constexpr const char* kSkipButton = "SkipButton";
inline constexpr const char* kDisabledSkipButton = "DisabledSkipButton";
inline constexpr const char* kSkipProgress = "SkipProgress";
inline constexpr const char* kSkipProgressScenario = "SkipProgressScenario";
inline constexpr const char* kSkipProgressBar = "SkipProgressBar";
inline constexpr const char* kHelpLabel = "HelpLabel";
inline constexpr const char* kHelpSnapLeft = "HelpSnapLeft";
inline constexpr const char* kHelpSnapRight = "HelpSnapRight";
inline constexpr const char* kHelpScenario = "HelpScenario";
inline constexpr const char* kGuidelinesButton = "GuidelinesButton";
inline constexpr const char* kGuidelinesSwitcher = "GuidelinesSwitcher";
inline constexpr const char* kSwitcherButton = "SwitcherButton";
inline constexpr const char* kContextLabel = "ContextLabel";
inline constexpr const char* kBlackbars = "Blackbars";
}  // namespace hud

struct SHudOptions {
    bool restoreSkipTime = false;  // "Restore Skip Time"
    float showHelpTime = 0.0f;     // "Show Help Time"
};

// Writes the standard HUD into the map being written.
void WriteStandardHud(projecttest::FileBuilder& map, const SHudOptions& options);

}  // namespace mgkit

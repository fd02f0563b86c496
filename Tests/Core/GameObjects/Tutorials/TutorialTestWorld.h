#pragma once
// The tutorials' game: the minigame kit's world (a real project over real
// map files, the standard HUD, the player "Alice" with her profile file)
// with the project's tutorial groups "Intro" and "Hints" and, when asked,
// the skip-tutorial question among the content's dialogs. Tutorials are
// written hidden, as designers place them; their activation conditions are
// check-box conditions the test ticks. Touch drivers feed the low-level
// queue with touch points; a recorder installed as the event reporter keeps
// the skipped tutorials' reports.

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CCheckbox;
class CTutorialObject;
class IDeviceTypeInfo;
class CWidget;
}  // namespace zk

namespace tttest {

inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kHints = "Hints";

struct TtOptions {
    bool groups = true;         // the project's tutorial groups "Intro" and "Hints"
    bool skipQuestion = false;  // a "CQuestionSkipTutorialDialog" in the content's dialogs
};

mgkit::WorldOptions TtWorldOptions(const TtOptions& options = {});

// A hidden tutorial of the class in group "Intro", with a zero fade time
// unless one is given.
template <class T = zk::CTutorialObject>
std::shared_ptr<T> AddTutorial(const zk::HierarchyObjectPtr& parent, const std::string& name,
                               const std::string& className = "CTutorialObject", float fadeTime = 0.0f) {
    std::shared_ptr<T> tutorial = mgkit::MakeAs<T>(parent, className, name);
    if (!tutorial) return nullptr;
    mgkit::SetField(*tutorial, "Visible", "false");
    mgkit::SetField(*tutorial, "Tutorial Group", kIntro);
    mgkit::SetField(*tutorial, "Fade Time", std::to_string(fadeTime));
    return tutorial;
}

// A plain clickable widget.
std::shared_ptr<zk::CWidget> AddTarget(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                       const zk::vec2& position, const zk::vec2& size = {80, 80});
// A check box (in the room's corner, out of the way) and, under the
// tutorial's "Activate Conditions", a condition that holds while it is
// ticked.
std::shared_ptr<zk::CCheckbox> AddConditionBox(zk::CTutorialObject& tutorial, const zk::HierarchyObjectPtr& scene,
                                               const std::string& name);

// The recording actions under the tutorial's events, the kit's listeners on
// its triggers.
void RecordTutorial(zk::CTutorialObject& tutorial, const std::vector<std::string>& extraEvents = {});
void ListenToTutorial(mgkit::World& world, const std::shared_ptr<zk::CTutorialObject>& tutorial);
// The journal lines about the object, without the game times.
std::vector<std::string> Heard(const std::string& who);

// --- Touch drivers (the low-level queue, a frame after each step) ---
void TouchTap(mgkit::World& world, const zk::vec2& at, int id = 1);
void TouchDrag(mgkit::World& world, const zk::vec2& from, const zk::vec2& to, int steps = 6, int id = 1);
// Two touch points, first and second, 100 apart on a line; the second
// moves past the pinch threshold and then to the distance that gives the
// scale (measured from where the pinch began); the fingers lift, or the
// second one is cancelled.
void TouchPinch(mgkit::World& world, const zk::vec2& first, float scale, bool cancel = false);

// The engine's event reporter while it lives: the paths of the skipped
// tutorials.
class CTtSkipRecorder : public zk::IEventReporter {
public:
    void ReportSkipTutorial(const std::string& path) override { skipped.push_back(path); }
    std::vector<std::string> skipped;
};

// The device the engine root reads its platform from while it lives (one
// of its own with the platform, or a built-in profile by name, as the
// root's start-up chooses one), the one before put back.
class TtPlatformScope {
public:
    explicit TtPlatformScope(int platform);
    explicit TtPlatformScope(const char* builtInProfile);
    ~TtPlatformScope();
    TtPlatformScope(const TtPlatformScope&) = delete;
    TtPlatformScope& operator=(const TtPlatformScope&) = delete;

private:
    std::shared_ptr<zk::IDeviceTypeInfo> m_Previous;
};

}  // namespace tttest

#pragma once
// Classes: CSWRecordAction
// The scroll bar and scroll area tests' world: a temporary game folder with
// real PNG textures (the bar's three default images among them) mounted as
// the engine's data, the null renderer reading them, and maps built in code,
// written by the engine's writer (map file and binary twin) and loaded back
// through the file system. PointerFeed drives the real input stack: low-level
// mouse and touch events through the input state, the gesture recognisers
// and the widgets input manager. SWAreaWorld holds a scroll area over its
// content, with a bar and an indicator when asked.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scrolltest {

using namespace zk;

// What the recording actions heard, in order: their names.
std::vector<std::string>& SWJournal();

// An event-list action that notes its name in the journal when fired.
class CSWRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CSWRecordAction)

protected:
    bool DoFireAction() override;
};

// The folder's pictures and their sizes.
inline constexpr const char* kArrowPng = "scroll_arrow.png";            // 20 x 17
inline constexpr const char* kSliderPng = "scroll_slider.png";          // 20 x 17
inline constexpr const char* kBackgroundPng = "scroll_background.png";  // 20 x 100
inline constexpr const char* kArrowOverPng = "art/arrow_over.png";
inline constexpr const char* kSliderOverPng = "art/slider_over.png";
inline constexpr const char* kBarPng = "art/bar.png";
inline constexpr const char* kForegroundPng = "art/fore.png";
inline constexpr const char* kIndicatorPng = "art/indicator.png";

using ZarnelTest::FieldText;
using ZarnelTest::SetField;
// A reference field naming the target.
void Link(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target);
// The hierarchy's update, frames times.
void Frames(CHierarchy& map, int frames, float step);

class ScrollWorld : public ::testing::Test {
protected:
    ScrollWorld();
    ~ScrollWorld() override;

    // A map made in code by the engine root of the test process.
    std::shared_ptr<CHierarchy> NewMap(const std::string& name);
    // An object of the class under the parent (the root when empty), placed
    // and sized.
    HierarchyObjectPtr Add(CHierarchy& map, const std::string& className, const std::string& name,
                           const HierarchyObjectPtr& parent, const vec2& position, float width, float height);
    // Writes the map with the engine's writer and loads it into a new
    // hierarchy, whose resources then load: the map file and its binary
    // twin, read from the twin; or the map file alone, read from it.
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file,
                                             bool fromTwin = true, bool editor = false);

    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        if (map) map->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* held = CHierarchyObject::From(object))
                if (held->GetName() == name) return rtti_pointer_cast<T>(held->GetSelf());
        return nullptr;
    }
    ZarnelTest::NullRendererGameFolder ground{"zarnel-scrolling", 1024, 768};
    std::vector<std::shared_ptr<CHierarchy>> maps;
};

using SWFields = std::vector<std::pair<std::string, std::string>>;

// The area stands at (0, 200), 300 wide; its content starts there too, and
// the bar, when there is one, stands at (310, 200), 20 wide.
inline constexpr float kAreaTop = 200.0f;

struct SWAreaSetup {
    float contentHeight = 300.0f;
    float areaHeight = 100.0f;
    bool withBar = false;
    bool withIndicator = false;
    SWFields area;
    SWFields bar;
};

class SWAreaWorld : public ScrollWorld {
protected:
    // "Area" scrolling "Content", with the bar "Bar" and the indicator
    // "Indicator" (10 x 20) when asked, and the recording actions of its
    // three events ("OnScrollEnd_1" ...); written, loaded from the twin and
    // entered, then updated once.
    std::shared_ptr<CScrollArea> LoadArea(const SWAreaSetup& setup, bool editor = false);
    std::shared_ptr<CHierarchyObject2D> Content() const { return Find<CHierarchyObject2D>(map, "Content"); }
    // How often the recording action of that name fired.
    static size_t Fired(const std::string& action);
    // Updates of the step until the glide ends (at most the time given);
    // the time they took.
    float RunGlide(CScrollArea& area, float step, float limit);
    // Frames of 0.05 s until the condition holds; the time they took.
    template <class Condition>
    float RunUntil(const Condition& condition, float limit) {
        float elapsed = 0.0f;
        while (!condition() && elapsed < limit) {
            map->Update(0.05f);
            elapsed += 0.05f;
        }
        return elapsed;
    }

    std::shared_ptr<CHierarchy> map;
};

// The engine input over a window that holds the pointer, fed with low-level
// events stamped with the clock's milliseconds.
class PointerFeed {
public:
    PointerFeed();
    ~PointerFeed();
    PointerFeed(const PointerFeed&) = delete;
    PointerFeed& operator=(const PointerFeed&) = delete;

    // The input's frame over the map.
    void Frame(const std::shared_ptr<CHierarchy>& map);
    // One pointer event (a phase of zk::EPointerPhase) at the global point,
    // then an input frame. Mouse events press and release the left button.
    void Mouse(const std::shared_ptr<CHierarchy>& map, int phase, const vec2& at);
    void Touch(const std::shared_ptr<CHierarchy>& map, int phase, const vec2& at);
    // The same events queued for the next frame.
    void QueueMouse(int phase, const vec2& at);
    void QueueTouch(int phase, const vec2& at);
    // A mouse press and release at the point.
    void Click(const std::shared_ptr<CHierarchy>& map, const vec2& at);

    std::shared_ptr<CNewInput> input;

private:
    uint32_t Stamp();
    uint32_t m_Last = 0;
};

}  // namespace scrolltest

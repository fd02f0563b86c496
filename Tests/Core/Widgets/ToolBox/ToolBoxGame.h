#pragma once
// Classes: CTBRecordAction
// The tool-box tests' game: a project whose main menu (written by the
// engine's writer with its binary twin, which the project loads) holds tool
// boxes straight under the root, so that menu and screen coordinates agree,
// and buttons whose "OnClick" actions show and hide them. The renderer is
// the null back end; the pointer goes through the real input stack, and the
// touch outside a box through the input manager's listener registry.
//
// The boxes, as saved (shown, ratio 1); each starts hidden once loaded:
// - "Full" at (100, 300), 300 wide: two visible 50-high slots and the
//   handle "FullHandle" (a drag widget, 300 x 40, also the handle root).
// - "Half" at (500, 300), 200 wide: four 50-high slots, the last two hidden.
// - "Flat" at (800, 300): its only slot hidden, so it has no height.
// - "Stray" at (1000, 300): its slot root "StraySlot" (hidden) lies outside
//   it, under the menu's root.
// Buttons (100 x 50, at y 650): "OpenFull", "CloseFull", "SnapFull" (an
// instant show), "OpenHalf"; "Dangling" holds a show action without target.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/ToolBox.h"
#include "Core/Source/Widgets/ToolBoxActions.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CLowLevelInput;
}

namespace toolboxtest {

using namespace zk;

// What the recording actions heard, in order: "Full OnToolBoxShow_1".
std::vector<std::string>& Journal();

class CTBRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CTBRecordAction)

protected:
    bool DoFireAction() override;
};

inline constexpr float kBoxTop = 300.0f;
inline constexpr float kSlotHeight = 50.0f;
inline constexpr float kHandleHeight = 40.0f;
inline constexpr float kButtonY = 650.0f;
// Frames of a 16th of a second: exact in binary, so 0.5 s is 8 frames.
inline constexpr float kTBFrame = 1.0f / 16.0f;
// A drag begins once the pointer has left a press's tolerance.
inline constexpr float kTBDragStartMove = 25.0f;

class ToolBoxGame : public projecttest::ProjectGame {
public:
    ToolBoxGame();
    ~ToolBoxGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    std::shared_ptr<CToolBox> Box(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Menu(), name);
    }
    // The journal as it stood once the menu had loaded.
    const std::vector<std::string>& LoadJournal() const { return m_LoadJournal; }
    void Frames(int count);
    CLowLevelInput& Low();
    // A press and release at the point, then a frame.
    void Click(const vec2& at);
    // The centre of a button.
    static vec2 Button(int index) { return vec2{100.0f + 150.0f * index + 50.0f, kButtonY + 25.0f}; }

private:
    void WriteFiles();

    std::vector<std::string> m_LoadJournal;
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source =
        std::make_shared<ZarnelTest::PointerInputSource>(vec2{1280, 768});
};

}  // namespace toolboxtest

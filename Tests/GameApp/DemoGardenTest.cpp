// The demo's second location tried as a new player tries it, in the real
// application beside this program: "PLAY" into the courtyard, the "GARDEN"
// sign (a location switcher) into the garden, a wide scene whose logic zooms
// its view in by 1.5 on entry, so the 4:3 window shows its middle and the
// player drags the view sideways to see more of it, and the garden's "BACK"
// sign back to the courtyard.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace demogarden {
namespace {

constexpr int kStepLimit = 500;
// The courtyard's "GARDEN" sign, 240 x 64 at (752, 672) of the 1024 x 768 window.
constexpr int kGardenSignX = 872, kGardenSignY = 704;
// The garden's "BACK" sign's middle in the garden's own units.
constexpr float kBackSignX = 512.0f, kBackSignY = 592.0f;
// The drag: 150 window units to the left along the middle of the window.
constexpr int kDragFromX = 600, kDragToX = 450, kDragY = 400, kDragSteps = 10;

std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

std::shared_ptr<zk::CWideScene2D> GardenScene(const std::shared_ptr<zk::CProject>& project) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == "GardenScene")
            return zk::rtti_pointer_cast<zk::CWideScene2D>(held->GetSelf());
    return nullptr;
}

struct Seen {
    bool gaveUp = false;
    bool enteredCourtyard = false;
    bool enteredGarden = false;
    zk::vec2 viewOffsetOnEntry{-1.0f, -1.0f};
    zk::vec2 viewSizeOnEntry{0.0f, 0.0f};
    zk::vec2 viewOffsetAfterDrag{-1.0f, -1.0f};
    bool backInCourtyard = false;
};

class GardenScript : public HostTest::DemoScript {
public:
    GardenScript(Application& application, Seen& seen)
        : HostTest::DemoScript(application, kStepLimit, seen.gaveUp), m_Seen(seen) {}

private:
    enum class State { Menu, ToCourtyard, Courtyard, ToGarden, Garden, Dragging, Dragged, Back, Closing };

    void PushMotion(int x, int y, bool held) const { HostTest::PushMouseMotion(WindowId(), x, y, held); }
    void PushButton(bool down, int x, int y) const { HostTest::PushLeftButton(WindowId(), down, x, y); }
    void Close() {
        DemoScript::Close();
        m_State = State::Closing;
    }
    void Enter(State state) {
        m_State = state;
        RestartPasses();
    }
    bool Arrived(const std::shared_ptr<zk::CProject>& project, const char* node) const {
        return CurrentNodeName(project) == node && !project->IsSwitchingMap();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (!Arrived(project, "Courtyard")) return true;
                m_Seen.enteredCourtyard = true;
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                HostTest::PushLeftClick(WindowId(), kGardenSignX, kGardenSignY);
                Enter(State::ToGarden);
                return true;
            case State::ToGarden: {
                if (!Arrived(project, "Garden")) return true;
                std::shared_ptr<zk::CWideScene2D> scene = GardenScene(project);
                if (!scene) return true;
                m_Seen.enteredGarden = true;
                Enter(State::Garden);
                return true;
            }
            case State::Garden: {
                // The zoom-in runs a quarter of a second; a player looks a
                // while, then presses and drags.
                if (Passes() < 30) return true;
                if (std::shared_ptr<zk::CWideScene2D> scene = GardenScene(project)) {
                    m_Seen.viewOffsetOnEntry = scene->GetViewOffset();
                    m_Seen.viewSizeOnEntry = scene->GetViewSize();
                }
                PushMotion(kDragFromX, kDragY, false);
                PushButton(true, kDragFromX, kDragY);
                Enter(State::Dragging);
                return true;
            }
            case State::Dragging:
                if (Passes() <= kDragSteps) {
                    PushMotion(kDragFromX + (kDragToX - kDragFromX) * Passes() / kDragSteps, kDragY, true);
                    return true;
                }
                PushButton(false, kDragToX, kDragY);
                if (auto scene = GardenScene(project)) Enter(State::Dragged);
                return true;
            case State::Dragged: {
                if (Passes() < 10) return true;
                std::shared_ptr<zk::CWideScene2D> scene = GardenScene(project);
                if (!scene) return true;
                m_Seen.viewOffsetAfterDrag = scene->GetViewOffset();
                const zk::vec2 back = scene->SceneToScreen(zk::vec2{kBackSignX, kBackSignY});
                HostTest::PushLeftClick(WindowId(), int(back.x), int(back.y));
                Enter(State::Back);
                return true;
            }
            case State::Back:
                if (!Arrived(project, "Courtyard")) return true;
                m_Seen.backInCourtyard = true;
                Close();
                return false;
            case State::Closing:
                return false;
        }
        return false;
    }

    Seen& m_Seen;
    State m_State = State::Menu;
};

TEST(DemoGarden, TheGardenSignLeadsThereTheViewPansByDragAndBackLeadsHome) {
    HostTest::PrivateFolders folders;
    Seen seen;
    const int exitCode = HostTest::RunDemoWith<GardenScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";
    EXPECT_TRUE(seen.enteredCourtyard);
    ASSERT_TRUE(seen.enteredGarden) << "the \"GARDEN\" sign switches to the garden";
    // Zoomed in by 1.5 about the middle: two thirds of the 1024 x 768 design.
    EXPECT_NEAR(seen.viewSizeOnEntry.x, 1024.0f / 1.5f, 0.5f);
    EXPECT_NEAR(seen.viewSizeOnEntry.y, 768.0f / 1.5f, 0.5f);
    EXPECT_NEAR(seen.viewOffsetOnEntry.x, (1024.0f - 1024.0f / 1.5f) / 2.0f, 0.5f);
    EXPECT_NEAR(seen.viewOffsetOnEntry.y, (768.0f - 768.0f / 1.5f) / 2.0f, 0.5f);
    // Dragging 150 window units to the left moves the view right by the
    // movement over the screen times the view: 100 garden units.
    EXPECT_NEAR(seen.viewOffsetAfterDrag.x, seen.viewOffsetOnEntry.x + 100.0f, 1.0f);
    EXPECT_NEAR(seen.viewOffsetAfterDrag.y, seen.viewOffsetOnEntry.y, 0.5f);
    EXPECT_TRUE(seen.backInCourtyard) << "the garden's \"BACK\" sign leads back to the courtyard";
}

}  // namespace
}  // namespace demogarden

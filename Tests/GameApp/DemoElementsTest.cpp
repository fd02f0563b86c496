// The courtyard's bell and fountain tried as a new player tries them, in the
// real application beside this program. The bell is an active element: the
// pointer over it shows the "Use" cursor, and a click rings it, which raises
// the installation's "NewContentAvailable" flag (saved at once) and shows
// "The bell has rung". The fountain is a passive element: the pointer over
// it shows the "Close Up" cursor, and a click shows "Cold clear water". On
// every entry the courtyard shows the bell's note when the flag is raised,
// so after quitting and starting the game again, as a new player, the note
// is back, while the fountain's, which only the first player's saved game
// keeps, is not.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace demoelements {
namespace {

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kElementsStepLimit = 400;
// The bell, 64 x 88 at (720, 240), and the fountain, 180 x 180 at (422, 510),
// of the 1024 x 768 window.
constexpr int kBellX = 752, kBellY = 300;
constexpr int kFountainX = 512, kFountainY = 600;
// The pointer's rest away from both.
constexpr int kAsideX = 100, kAsideY = 500;

std::shared_ptr<zk::CHierarchyObject2D> CourtyardObject(const std::shared_ptr<zk::CProject>& project,
                                                        const std::string& name) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name)
            return zk::rtti_pointer_cast<zk::CHierarchyObject2D>(held->GetSelf());
    return nullptr;
}

bool Shown(const std::shared_ptr<zk::CProject>& project, const std::string& name) {
    std::shared_ptr<zk::CHierarchyObject2D> object = CourtyardObject(project, name);
    return object && object->IsVisibleLocal();
}

std::string LayerCursor(int layer) {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(layer) : std::string("(no cursor service)");
}

struct ElementsSeen {
    bool gaveUp = false;
    bool enteredCourtyard = false;
    bool bellNoteOnEntry = true;
    bool fountainNoteOnEntry = true;
    std::string overBell[2];      // layers 5 and 4 with the pointer over the bell
    std::string overFountain[2];  // the same over the fountain
    std::string aside[2];         // and away from both
    bool bellUsed = false;
    bool bellNoteAfterRing = false;
    std::string flagAfterRing;
    bool fountainNoteAfterLook = false;
};

// One run of the game: into the courtyard; on the first run the player also
// points at and clicks the bell and the fountain.
class ElementsScript : public HostTest::DemoScript {
public:
    ElementsScript(Application& application, ElementsSeen& seen, bool play)
        : HostTest::DemoScript(application, kElementsStepLimit, seen.gaveUp), m_Seen(seen), m_Play(play) {
        // The second start is a new player's, whose game holds nothing yet.
        if (!play) StartAsNewPlayer("Newcomer");
    }

private:
    enum class State { Menu, ToCourtyard, Courtyard, OverBell, OverFountain, Aside, Rang, Looked, Closing };

    void PointAt(int x, int y) const { HostTest::PushMouseMotion(WindowId(), x, y, false); }
    void Close() {
        DemoScript::Close();
        m_State = State::Closing;
    }
    void Enter(State state) {
        m_State = state;
        RestartPasses();
    }
    void ReadCursors(std::string (&into)[2]) const {
        into[0] = LayerCursor(5);
        into[1] = LayerCursor(4);
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (Passes() < 30 || !project || !project->GetCurrentNode() ||
                    project->GetCurrentNode()->GetName() != "MainMenu")
                    return true;
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (!project->GetCurrentNode() || project->GetCurrentNode()->GetName() != "Courtyard" ||
                    project->IsSwitchingMap())
                    return true;
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                m_Seen.enteredCourtyard = true;
                m_Seen.bellNoteOnEntry = Shown(project, "BellNote");
                m_Seen.fountainNoteOnEntry = Shown(project, "FountainNote");
                if (!m_Play) {
                    Close();
                    return false;
                }
                PointAt(kBellX, kBellY);
                Enter(State::OverBell);
                return true;
            case State::OverBell:
                if (Passes() < 5) return true;
                ReadCursors(m_Seen.overBell);
                PointAt(kFountainX, kFountainY);
                Enter(State::OverFountain);
                return true;
            case State::OverFountain:
                if (Passes() < 5) return true;
                ReadCursors(m_Seen.overFountain);
                PointAt(kAsideX, kAsideY);
                Enter(State::Aside);
                return true;
            case State::Aside:
                if (Passes() < 5) return true;
                ReadCursors(m_Seen.aside);
                HostTest::PushLeftClick(WindowId(), kBellX, kBellY);
                Enter(State::Rang);
                return true;
            case State::Rang: {
                if (Passes() < 10) return true;
                auto bell = zk::rtti_pointer_cast<zk::CGameObject>(CourtyardObject(project, "Bell"));
                m_Seen.bellUsed = bell && bell->HasBeenUsed();
                m_Seen.bellNoteAfterRing = Shown(project, "BellNote");
                if (std::shared_ptr<zk::IProfileManager> profiles = zk::GetProfileManager())
                    m_Seen.flagAfterRing = profiles->GetGlobalProperty("NewContentAvailable");
                HostTest::PushLeftClick(WindowId(), kFountainX, kFountainY);
                Enter(State::Looked);
                return true;
            }
            case State::Looked:
                if (Passes() < 10) return true;
                m_Seen.fountainNoteAfterLook = Shown(project, "FountainNote");
                Close();
                return false;
            case State::Closing:
                return false;
        }
        return false;
    }

    ElementsSeen& m_Seen;
    bool m_Play;
    State m_State = State::Menu;
};

int RunElementsScript(ElementsSeen& seen, bool play) { return HostTest::RunDemoWith<ElementsScript>(seen, play); }

TEST(DemoElements, TheBellAndTheFountainChangeTheCursorAndReactAndTheRungBellIsRememberedAfterARestart) {
    HostTest::PrivateFolders folders;
    ElementsSeen first;
    const int firstExit = RunElementsScript(first, true);
    ASSERT_NE(firstExit, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(firstExit, 0);
    ASSERT_FALSE(first.gaveUp) << "the first run did not get through its steps";
    ASSERT_TRUE(first.enteredCourtyard);
    EXPECT_FALSE(first.bellNoteOnEntry) << "a new installation has not rung the bell";
    EXPECT_FALSE(first.fountainNoteOnEntry);
    EXPECT_EQ(first.overBell[0], "Use") << "the active element's layer";
    EXPECT_EQ(first.overBell[1], "");
    EXPECT_EQ(first.overFountain[0], "") << "leaving the bell withdrew its cursor";
    EXPECT_EQ(first.overFountain[1], "Close Up") << "the passive element's layer";
    EXPECT_EQ(first.aside[0], "");
    EXPECT_EQ(first.aside[1], "");
    EXPECT_TRUE(first.bellUsed);
    EXPECT_TRUE(first.bellNoteAfterRing) << "the bell's use actions ran";
    EXPECT_EQ(first.flagAfterRing, "1");
    EXPECT_TRUE(first.fountainNoteAfterLook) << "the fountain's close-up actions ran";

    ElementsSeen second;
    const int secondExit = RunElementsScript(second, false);
    EXPECT_EQ(secondExit, 0);
    ASSERT_FALSE(second.gaveUp) << "the second run did not get through its steps";
    ASSERT_TRUE(second.enteredCourtyard);
    EXPECT_TRUE(second.bellNoteOnEntry) << "the raised flag was saved and guards the entry's note";
    EXPECT_FALSE(second.fountainNoteOnEntry) << "what no flag remembers starts afresh for a new player";
}

}  // namespace
}  // namespace demoelements

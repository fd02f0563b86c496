// The demo's sea shell as a new player meets it, in the real application
// beside this program: the extras' achievements page counts the
// collectibles found ("0/1") under the first achievement's panel. "PLAY"
// leads into the courtyard, where the shell lies beside the door; a click
// collects it and puts it away. Back in the extras, the page counts it
// ("1/1"). The collectible is never presented as an achievement.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoMenuSteps.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleGroupPanel.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dclt {
namespace {

constexpr int kDCltStepLimit = 600;
// The courtyard's shell (48 x 40 at 150, 420 of the 1024 x 768 window).
constexpr int kDCltShellX = 174, kDCltShellY = 440;
// Passes in the courtyard before the shell is clicked.
constexpr int kDCltLookAroundPasses = 20;

struct SDCltCount {
    bool found = false;
    bool shown = false;
    std::string caption;
};

struct SDCltShell {
    bool found = false;
    bool visible = false;
    bool collected = false;
    bool queuedForPresentation = false;
};

struct SDCltSeen {
    bool gaveUp = false;
    int stage = 0;
    SDCltCount before;
    SDCltShell lying;
    SDCltShell taken;
    int passesToCollected = -1;
    SDCltCount after;
};

enum class EDCltState {
    Menu,
    ToExtras,
    Extras,
    Achievements,
    ToMenu,
    ToCourtyard,
    Courtyard,
    Collecting,
    BackToMenu,
    ToExtrasAgain,
    MainAgain,
    AchievementsAgain
};

class DCltScript : public HostTest::DemoMenuScript<EDCltState> {
public:
    DCltScript(Application& application, SDCltSeen& seen)
        : DemoMenuScript(application, kDCltStepLimit, seen.gaveUp, seen.stage, EDCltState::Menu), m_Seen(seen) {}

private:
    using State = EDCltState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                return ClickWhenMenuTakesClicks(project, State::ToExtras);
            case State::ToExtras:
                return EnterAtExtras(project, State::Extras);
            case State::Extras:
                return Settled([] {}, HostTest::kExtrasAchievementsX, HostTest::kExtrasAchievementsY,
                               State::Achievements);
            case State::Achievements:
                return Settled([&] { ReadCount(project, m_Seen.before); }, HostTest::kExtrasPageBackX,
                               HostTest::kExtrasPageBackY, State::ToMenu);
            case State::ToMenu:
                return Settled([] {}, HostTest::kExtrasToMenuX, HostTest::kExtrasToMenuY, State::ToCourtyard);
            case State::ToCourtyard:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (!HostTest::ArrivedAt(project, "Courtyard") || Passes() < kDCltLookAroundPasses) return true;
                ReadShell(project, m_Seen.lying);
                HostTest::PushLeftClick(WindowId(), kDCltShellX, kDCltShellY);
                Enter(State::Collecting);
                return true;
            case State::Collecting:
                return Collecting(project);
            case State::BackToMenu:
                return ClickWhenMenuTakesClicks(project, State::ToExtrasAgain);
            case State::ToExtrasAgain:
                return EnterAtExtras(project, State::MainAgain);
            case State::MainAgain:
                return Settled([] {}, HostTest::kExtrasAchievementsX, HostTest::kExtrasAchievementsY,
                               State::AchievementsAgain);
            case State::AchievementsAgain:
                if (Passes() < HostTest::kExtrasSettlePasses) return true;
                ReadCount(project, m_Seen.after);
                Close();
                return false;
        }
        return false;
    }

    // Frames until the collect event is delivered; then a while for the
    // container to present what it would, and back to the menu.
    bool Collecting(const std::shared_ptr<zk::CProject>& project) {
        if (m_Seen.passesToCollected < 0) {
            SDCltShell now;
            ReadShell(project, now);
            if (now.collected) m_Seen.passesToCollected = Passes();
            return true;
        }
        if (Passes() < m_Seen.passesToCollected + HostTest::kExtrasSettlePasses) return true;
        ReadShell(project, m_Seen.taken);
        HostTest::PushLeftClick(WindowId(), HostTest::kCourtyardBackX, HostTest::kCourtyardBackY);
        Enter(State::BackToMenu);
        return true;
    }

    void ReadCount(const std::shared_ptr<zk::CProject>& project, SDCltCount& count) const {
        auto panel = HostTest::InCurrentMap<zk::CCollectibleGroupPanel>(project, "CollectiblesPanel");
        auto label = HostTest::InCurrentMap<zk::CLabel>(project, "CollectiblesProgress");
        if (!panel || !label) return;
        count.found = true;
        count.shown = panel->IsVisible();
        count.caption = label->GetCaption();
    }

    void ReadShell(const std::shared_ptr<zk::CProject>& project, SDCltShell& shell) const {
        std::shared_ptr<zk::CProject_Achievements> node = project ? project->GetAchievements() : nullptr;
        auto collectible = HostTest::InMap<zk::CCollectible>(node ? node->GetStateHierarchy() : nullptr, "SeaShell");
        auto picture = HostTest::InCurrentMap<zk::CPanel>(project, "SeaShell");
        if (!collectible || !picture) return;
        shell.found = true;
        shell.visible = picture->IsVisible();
        shell.collected = collectible->IsCompleted();
        if (std::shared_ptr<zk::CAchievementContainer> container = node->GetContainer())
            for (const auto& queued : container->GetPresentationQueue())
                shell.queuedForPresentation |= queued == collectible;
    }

    SDCltSeen& m_Seen;
};

TEST(DCltCollectible, AClickInTheCourtyardCollectsTheShellAndTheExtrasCountIt) {
    zk::TestSupport::LogCapture log;
    SDCltSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DCltScript>(seen));

    ASSERT_TRUE(seen.before.found) << "the achievements page with its collectibles count";
    EXPECT_TRUE(seen.before.shown);
    EXPECT_EQ(seen.before.caption, "0/1");

    ASSERT_TRUE(seen.lying.found) << "the shell in the courtyard and its collectible";
    EXPECT_TRUE(seen.lying.visible);
    EXPECT_FALSE(seen.lying.collected);

    EXPECT_GE(seen.passesToCollected, 0);
    ASSERT_TRUE(seen.taken.found);
    EXPECT_TRUE(seen.taken.collected);
    EXPECT_FALSE(seen.taken.visible) << "put away once collected";
    EXPECT_FALSE(seen.taken.queuedForPresentation);
    EXPECT_TRUE(log.Has('t', "Achievement \"SeaShell\": Presentation was disabled."));
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' || entry.kind == 'w')
            EXPECT_EQ(entry.function.find("Collect"), std::string::npos) << entry.function << ": " << entry.message;

    ASSERT_TRUE(seen.after.found);
    EXPECT_TRUE(seen.after.shown);
    EXPECT_EQ(seen.after.caption, "1/1");
}

}  // namespace
}  // namespace dclt

// The demo's in-game menu as a player uses it, in the real application
// beside this program: "PLAY" into the courtyard, Escape opens the menu
// (its "Continue" and "Back to menu" buttons, no name box any more); "Back
// to menu" asks its question, whose Cancel leaves the menu open and whose OK
// closes both and switches to the main menu; back in the courtyard,
// "Continue" closes the menu and the game goes on there, and so does the
// menu's round close button. Clicks go through SDL's queue at the buttons'
// places on the screen.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace demoingamemenu {
namespace {

using HostTest::CurrentNodeName;
using HostTest::SettledTop;

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 300;
constexpr int kSettlePasses = 30;

// The buttons' middles on the screen: the menu sits at 312, 234 with
// "Continue" at 80, 96 and "Back to menu" at 80, 192 (240 x 72); the
// question at 312, 284 with OK at 50, 112 and Cancel at 210, 112 (140 x 60).
constexpr int kContinueX = 512, kContinueY = 366;
constexpr int kBackX = 512, kBackY = 462;
constexpr int kOkX = 432, kOkY = 426;
constexpr int kCancelX = 592, kCancelY = 426;
// The round close button at 352, 8 of the menu, 40 x 40.
constexpr int kCloseX = 684, kCloseY = 262;

bool InCourtyard(const std::shared_ptr<zk::CProject>& project) {
    return CurrentNodeName(project) == "Courtyard" && !project->IsSwitchingMap();
}

struct Seen {
    bool gaveUp = false;
    int stage = 0;
    bool menuOpened = false;
    bool nameBoxGone = false;
    bool hasButtons = false;
    bool questionOpened = false;
    bool menuOpenAfterCancel = false;
    bool questionGoneAfterCancel = false;
    bool questionOpenedAgain = false;
    bool mainMenuAfterOk = false;
    bool noDialogAfterOk = false;
    bool menuForgottenAfterOk = false;
    bool clickSoundPlayed = false;
    bool menuOpenedAgain = false;
    bool closedByContinue = false;
    bool menuOpenedOnceMore = false;
    bool closedByCloseButton = false;
};

class InGameMenuScript : public HostTest::DemoStageScript<int> {
public:
    enum State {
        Menu,
        ToCourtyard,
        Settling,
        OpeningMenu,
        AskingQuestion,
        Cancelling,
        AskingAgain,
        Accepting,
        BackInMenu,
        ToCourtyardAgain,
        OpeningMenuAgain,
        Continuing,
        OpeningMenuOnceMore,
        ClosingByButton
    };

    InGameMenuScript(Application& application, Seen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, Menu), m_Seen(seen) {}

private:
    void Click(int x, int y) const { HostTest::PushLeftClick(WindowId(), x, y); }
    void Escape() const { HostTest::PushKeyPress(WindowId(), SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }
    // Open and settled, with the project counting it as its in-game menu.
    static std::shared_ptr<zk::CDialog> ShownMenu(const std::shared_ptr<zk::CProject>& project) {
        return project->IsInGameMenuDialogShown() ? SettledTop(project, "CInGameMenuDialog") : nullptr;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case Menu:
                if (Passes() < 10 || CurrentNodeName(project) != "MainMenu") return true;
                Click(kPlayX, kPlayY);
                Enter(ToCourtyard);
                return true;
            case ToCourtyard:
                if (!InCourtyard(project)) return true;
                Enter(Settling);
                return true;
            case Settling:
                if (Passes() < kSettlePasses) return true;
                Escape();
                Enter(OpeningMenu);
                return true;
            case OpeningMenu: {
                std::shared_ptr<zk::CDialog> menu = ShownMenu(project);
                if (!menu || Passes() < kSettlePasses) return true;
                m_Seen.menuOpened = true;
                m_Seen.nameBoxGone = menu->FindChild("NameBox") == nullptr;
                m_Seen.hasButtons = menu->FindChild("ContinueButton") && menu->FindChild("BackToMenuButton");
                Click(kBackX, kBackY);
                Enter(AskingQuestion);
                return true;
            }
            case AskingQuestion:
                if (!SettledTop(project, "CQuestionBackToMenuDialog") || Passes() < 10) return true;
                m_Seen.questionOpened = true;
                Click(kCancelX, kCancelY);
                Enter(Cancelling);
                return true;
            case Cancelling: {
                if (Passes() < kSettlePasses) return true;
                m_Seen.menuOpenAfterCancel = ShownMenu(project) != nullptr && InCourtyard(project);
                m_Seen.questionGoneAfterCancel = !SettledTop(project, "CQuestionBackToMenuDialog");
                Click(kBackX, kBackY);
                Enter(AskingAgain);
                return true;
            }
            case AskingAgain:
                if (!SettledTop(project, "CQuestionBackToMenuDialog") || Passes() < 10) return true;
                m_Seen.questionOpenedAgain = true;
                Click(kOkX, kOkY);
                Enter(Accepting);
                return true;
            case Accepting:
                if (CurrentNodeName(project) != "MainMenu" || project->IsSwitchingMap()) return true;
                if (Passes() < kSettlePasses) return true;
                m_Seen.mainMenuAfterOk = true;
                m_Seen.noDialogAfterOk = HostTest::TopDialog(project) == nullptr;
                m_Seen.menuForgottenAfterOk = !project->IsInGameMenuDialogShown();
                if (std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance())
                    m_Seen.clickSoundPlayed = sounds->FindSound("button_click.snd") != nullptr;
                Enter(BackInMenu);
                return true;
            case BackInMenu:
                if (Passes() < 10) return true;
                Click(kPlayX, kPlayY);
                Enter(ToCourtyardAgain);
                return true;
            case ToCourtyardAgain:
                if (!InCourtyard(project) || Passes() < kSettlePasses) return true;
                Escape();
                Enter(OpeningMenuAgain);
                return true;
            case OpeningMenuAgain:
                if (!ShownMenu(project) || Passes() < kSettlePasses) return true;
                m_Seen.menuOpenedAgain = true;
                Click(kContinueX, kContinueY);
                Enter(Continuing);
                return true;
            case Continuing:
                if (project->IsInGameMenuDialogShown() || HostTest::TopDialog(project)) return true;
                m_Seen.closedByContinue = InCourtyard(project);
                Enter(OpeningMenuOnceMore);
                return true;
            case OpeningMenuOnceMore:
                if (Passes() == kSettlePasses) Escape();
                if (!ShownMenu(project) || Passes() < 2 * kSettlePasses) return true;
                m_Seen.menuOpenedOnceMore = true;
                Click(kCloseX, kCloseY);
                Enter(ClosingByButton);
                return true;
            case ClosingByButton:
                if (project->IsInGameMenuDialogShown() || HostTest::TopDialog(project)) return true;
                m_Seen.closedByCloseButton = InCourtyard(project);
                Close();
                return false;
        }
        return false;
    }

    Seen& m_Seen;
};

TEST(DemoInGameMenu, EscapeOpensItAndBackToMenuAsksFirstWhileContinueGoesOn) {
    zk::TestSupport::LogCapture log;
    Seen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<InGameMenuScript>(seen));

    EXPECT_TRUE(seen.menuOpened);
    EXPECT_TRUE(seen.nameBoxGone) << "the name box lives in the name dialog now";
    EXPECT_TRUE(seen.hasButtons);
    // "Back to menu" asked; Cancel closed only the question.
    EXPECT_TRUE(seen.questionOpened);
    EXPECT_TRUE(seen.menuOpenAfterCancel);
    EXPECT_TRUE(seen.questionGoneAfterCancel);
    // Asked again, OK closed both and the main menu is current.
    EXPECT_TRUE(seen.questionOpenedAgain);
    EXPECT_TRUE(seen.mainMenuAfterOk);
    EXPECT_TRUE(seen.noDialogAfterOk);
    EXPECT_TRUE(seen.menuForgottenAfterOk);
    EXPECT_TRUE(seen.clickSoundPlayed) << "the dialogs' click sound played by name";
    // "Continue" closed the menu in the courtyard.
    EXPECT_TRUE(seen.menuOpenedAgain);
    EXPECT_TRUE(seen.closedByContinue);
    // So does its close button.
    EXPECT_TRUE(seen.menuOpenedOnceMore);
    EXPECT_TRUE(seen.closedByCloseButton);
    EXPECT_FALSE(log.Contains("Failed to find dialog")) << "every dialog the menu opens is in the data";
}

}  // namespace
}  // namespace demoingamemenu

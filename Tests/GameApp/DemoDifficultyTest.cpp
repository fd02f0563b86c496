// The demo's difficulty choice as a player meets it, in the real
// application beside this program: "PLAY" for a new game opens the
// difficulty dialog over the main menu before anything loads; "Hard" and
// OK start the game with Hard's values in the player's profile; back in the
// menu, "PLAY" continues the game at once, without the question. The
// dialog opens with the player's difficulty ticked, the project's default
// "Normal" for a new player; Cancel leaves the player in the menu. Clicks go through SDL's queue at the
// widgets' places on the screen.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoMenuSteps.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Checkbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace demodifficulty {
namespace {

constexpr int kStepLimit = 600;
// Passes in the menu after the dialog closed, for a switch that would come.
constexpr int kStayPasses = 60;

// The project's predefined difficulty of the name; empty when there is none.
std::shared_ptr<zk::CPredefinedGameDifficulty> Preset(const std::shared_ptr<zk::CProject>& project,
                                                      const std::string& name) {
    std::shared_ptr<zk::CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return nullptr;
    for (const std::shared_ptr<zk::CPredefinedGameDifficulty>& preset : settings->GetPredefinedDifficulties())
        if (preset && preset->GetName() == name) return preset;
    return nullptr;
}

struct HardSeen {
    bool gaveUp = false;
    int stage = 0;
    int presets = 0;
    bool askedInMenu = false;        // the dialog over the main menu, no switch under way
    bool hardIsNotTheStart = false;  // the profile held other values when it asked
    bool enteredCourtyard = false;
    bool profileHasHard = false;
    float hintTime = 0.0f;
    int clicksToPunish = 0;
    bool backInMenu = false;
    bool askedAgain = false;
    bool continuedInCourtyard = false;
    bool stillHard = false;
};

class HardScript : public HostTest::DemoStageScript<int> {
public:
    enum State { Menu, Asking, ToCourtyard, Courtyard, ToMenu, Menu2, ToCourtyard2 };

    HardScript(Application& application, HardSeen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, Menu), m_Seen(seen) {
        TakeDifficultyDialog();
    }

private:
    bool HasHard(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CPredefinedGameDifficulty> hard = Preset(project, "Hard");
        std::shared_ptr<zk::IProfile> profile = zk::FindActiveProfile();
        return hard && profile &&
               zk::CPlayGameDifficultyDialog::SameParameters(profile->GetDifficultyParameters(), hard->GetParameters());
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case Menu:
                if (!HostTest::PlayFromMenu(project, Passes(), WindowId())) return true;
                Enter(Asking);
                return true;
            case Asking: {
                std::shared_ptr<zk::CDialog> dialog = HostTest::SettledTop(project, "CPlayGameDifficultyDialog");
                if (!dialog) return true;
                m_Seen.askedInMenu = HostTest::CurrentNodeName(project) == "MainMenu" && !project->IsSwitchingMap();
                m_Seen.hardIsNotTheStart = !HasHard(project);
                if (std::shared_ptr<zk::CProject_DifficultySettings> settings = project->GetDifficultySettings())
                    m_Seen.presets = int(settings->GetPredefinedDifficulties().size());
                if (!HostTest::ClickDialogWidget(WindowId(), dialog, "HardBox") ||
                    !HostTest::ClickDialogWidget(WindowId(), dialog, "OKButton"))
                    return false;
                Enter(ToCourtyard);
                return true;
            }
            case ToCourtyard:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                m_Seen.enteredCourtyard = true;
                Enter(Courtyard);
                return true;
            case Courtyard:
                if (Passes() < 20) return true;
                m_Seen.profileHasHard = HasHard(project);
                if (std::shared_ptr<zk::IProfile> profile = zk::FindActiveProfile()) {
                    m_Seen.hintTime = profile->GetDifficultyParameters().HintTime;
                    m_Seen.clicksToPunish = profile->GetDifficultyParameters().HOClicksToPunish;
                }
                HostTest::PushLeftClick(WindowId(), HostTest::kCourtyardBackX, HostTest::kCourtyardBackY);
                Enter(ToMenu);
                return true;
            case ToMenu:
                if (!HostTest::ArrivedAt(project, "MainMenu")) return true;
                m_Seen.backInMenu = true;
                Enter(Menu2);
                return true;
            case Menu2:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(ToCourtyard2);
                return true;
            case ToCourtyard2: {
                std::shared_ptr<zk::CDialog> top = HostTest::TopDialog(project);
                if (top && top->GetClassName() == "CPlayGameDifficultyDialog") m_Seen.askedAgain = true;
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                m_Seen.continuedInCourtyard = true;
                m_Seen.stillHard = HasHard(project);
                Close();
                return false;
            }
        }
        return false;
    }

    HardSeen& m_Seen;
};

TEST(DemoDifficulty, ANewGameAsksFirstAndHardStartsItWithHardsValuesWhileAContinuedGameGoesStraightIn) {
    HardSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<HardScript>(seen));
    EXPECT_EQ(seen.presets, 3) << "Relaxed, Normal and Hard";
    EXPECT_TRUE(seen.askedInMenu) << "the question comes before anything loads";
    EXPECT_TRUE(seen.hardIsNotTheStart);
    EXPECT_TRUE(seen.enteredCourtyard);
    EXPECT_TRUE(seen.profileHasHard) << "the profile's difficulty settings are Hard's";
    EXPECT_FLOAT_EQ(seen.hintTime, 60.0f);
    EXPECT_EQ(seen.clicksToPunish, 2);
    EXPECT_TRUE(seen.backInMenu);
    EXPECT_FALSE(seen.askedAgain) << "a continued game is not asked";
    EXPECT_TRUE(seen.continuedInCourtyard);
    EXPECT_TRUE(seen.stillHard);
}

struct CancelSeen {
    bool gaveUp = false;
    int stage = 0;
    bool asked = false;
    bool normalTicked = false;  // the player's difficulty, the project's default
    bool othersUnticked = false;
    bool dialogGone = false;
    bool stayedInMenu = false;
    bool noSwitchScheduled = false;
    bool askedOnNextPlay = false;
};

class CancelScript : public HostTest::DemoStageScript<int> {
public:
    enum State { Menu, Asking, Staying, Menu2, AskingAgain };

    CancelScript(Application& application, CancelSeen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, Menu), m_Seen(seen) {
        TakeDifficultyDialog();
    }

private:
    static bool Ticked(const std::shared_ptr<zk::CDialog>& dialog, const char* name) {
        zk::CHierarchyObject* found = zk::CHierarchyObject::From(dialog->FindChild(name));
        auto box = found ? zk::rtti_pointer_cast<zk::CCheckbox>(found->GetSelf()) : nullptr;
        return box && box->IsChecked();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case Menu:
            case Menu2:
                if (!HostTest::PlayFromMenu(project, Passes(), WindowId())) return true;
                Enter(Current() == Menu ? Asking : AskingAgain);
                return true;
            case Asking: {
                std::shared_ptr<zk::CDialog> dialog = HostTest::SettledTop(project, "CPlayGameDifficultyDialog");
                if (!dialog) return true;
                m_Seen.asked = true;
                m_Seen.normalTicked = Ticked(dialog, "NormalBox");
                m_Seen.othersUnticked = !Ticked(dialog, "RelaxedBox") && !Ticked(dialog, "HardBox");
                if (!HostTest::ClickDialogWidget(WindowId(), dialog, "CancelButton")) return false;
                Enter(Staying);
                return true;
            }
            case Staying:
                if (Passes() < kStayPasses) return true;
                m_Seen.dialogGone = !HostTest::TopDialog(project);
                m_Seen.stayedInMenu = HostTest::CurrentNodeName(project) == "MainMenu" && !project->IsSwitchingMap();
                m_Seen.noSwitchScheduled = !project->GetScheduledSwitch();
                Enter(Menu2);
                return true;
            case AskingAgain:
                if (!HostTest::SettledTop(project, "CPlayGameDifficultyDialog")) return true;
                m_Seen.askedOnNextPlay = true;
                Close();
                return false;
        }
        return false;
    }

    CancelSeen& m_Seen;
};

TEST(DemoDifficulty, ItOpensWithNormalTickedCancelStaysInTheMenuAndTheNextPlayAsksAgain) {
    CancelSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<CancelScript>(seen));
    EXPECT_TRUE(seen.asked);
    EXPECT_TRUE(seen.normalTicked);
    EXPECT_TRUE(seen.othersUnticked);
    EXPECT_TRUE(seen.dialogGone);
    EXPECT_TRUE(seen.stayedInMenu);
    EXPECT_TRUE(seen.noSwitchScheduled);
    EXPECT_TRUE(seen.askedOnNextPlay);
}

}  // namespace
}  // namespace demodifficulty

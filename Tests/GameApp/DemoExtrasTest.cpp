// The demo's extras as a new player meets them, in the real application
// beside this program: the main menu's "EXTRAS" button leads to the extras
// screen, whose page container shows its default page with the "CREDITS"
// and "ACHIEVEMENTS" buttons. "CREDITS" opens the credits page: the credits
// widget holds one copy of its style's template per line of the demo's
// credits file, stacked downwards, its height covering them all, and the
// page's scenario rolls it upwards. Escape, the back key, returns to the
// default page; "ACHIEVEMENTS" opens the page whose panel shows the
// "FirstSteps" achievement in its locked look, and its "BACK" returns to
// the default page again. Back in the main menu, "PLAY" leads into
// the courtyard: entering it completes the achievement, whose popup comes up
// over the courtyard. Back in the extras, the panel shows the unlocked look,
// the achievement's progress is whole and the profile manager's table holds
// it as completed.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoMenuSteps.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Achievements/AchievementItemPanel.h"
#include "Core/Source/GameObjects/Achievements/Kinds/BasicAchievement.h"
#include "Core/Source/GameObjects/Credits.h"
#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace dxtr {
namespace {

constexpr int kDXtrStepLimit = 600;
// Passes between the two readings of the rolling credits.
constexpr int kDXtrRollPasses = 40;
// A point of the panel's medal face beside its padlock and its shine: the
// medal (96 x 96) lies at 16, 22 of the panel at 232, 330; its face is a
// disc of radius 27 round 48, 60.
constexpr int kDXtrMedalX = 232 + 16 + 70, kDXtrMedalY = 330 + 22 + 60;

// Escape pressed and let go in the window: on the extras screen the back
// key, which takes the page container back one page.
void DXtrPushEscape(uint32_t windowId) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

bool DXtrNear(uint32_t argb, int r, int g, int b, int tolerance) {
    return std::abs(int((argb >> 16) & 0xFF) - r) <= tolerance && std::abs(int((argb >> 8) & 0xFF) - g) <= tolerance &&
           std::abs(int(argb & 0xFF) - b) <= tolerance;
}

// The extras screen's pages at one moment.
struct SDXtrPages {
    bool found = false;
    std::string active;
    bool mainShown = false, creditsShown = false, achievementsShown = false;
};

// One copy the credits widget made for a line.
struct SDXtrClone {
    std::string style;  // the template's name the copy carries
    float x = 0.0f, y = 0.0f, height = 0.0f;
    std::string text;  // its label's caption, or its panel's picture
};

struct SDXtrCredits {
    bool found = false;
    size_t lines = 0;
    std::vector<std::string> lineTexts;
    std::vector<SDXtrClone> clones;
    float height = 0.0f;
    float endOffset = 0.0f;
    float firstY = 0.0f, laterY = 0.0f;
    bool rolling = false;
};

// The achievement panel's look.
struct SDXtrPanel {
    bool found = false;
    bool lockedShown = false, unlockedShown = false;
    std::string progress;
    uint32_t medal = 0;
};

struct SDXtrAchievement {
    bool found = false;
    bool completed = false;
    float progress = -1.0f;
    bool inTable = false;
};

struct SDXtrSeen {
    bool gaveUp = false;
    int stage = 0;
    int creditsFileLines = 0;
    SDXtrPages arrived;
    SDXtrPages onCredits;
    SDXtrCredits credits;
    SDXtrPages backFromCredits;
    SDXtrPages onAchievements;
    SDXtrPages backFromAchievements;
    SDXtrPanel lockedLook;
    SDXtrAchievement before;
    int passesToCompletion = -1;
    bool popupShown = false;
    std::string popupTitle;
    SDXtrAchievement after;
    SDXtrPages returned;
    SDXtrPanel unlockedLook;
};

enum class EDXtrState {
    Menu,
    ToExtras,
    Extras,
    Credits,
    Rolling,
    BackToMain,
    Achievements,
    ToMenu,
    ToCourtyard,
    Courtyard,
    Presented,
    BackToMenu,
    ToExtrasAgain,
    MainAgain,
    AchievementsAgain
};

std::string DXtrNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string();
}

// The lines of the demo's credits file as the game's file system reads it:
// each ends with CR LF.
int DXtrCountFileLines() {
    std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem();
    std::shared_ptr<zk::IStreamReader> reader = files ? files->ReadStream("credits.txt") : nullptr;
    if (!reader) return -1;
    const std::string content = reader->ReadAll();
    int lines = 0;
    for (size_t at = content.find("\r\n"); at != std::string::npos; at = content.find("\r\n", at + 2)) ++lines;
    return lines;
}

class DXtrScript : public HostTest::DemoMenuScript<EDXtrState> {
public:
    DXtrScript(Application& application, SDXtrSeen& seen)
        : DemoMenuScript(application, kDXtrStepLimit, seen.gaveUp, seen.stage, EDXtrState::Menu), m_Seen(seen) {}

private:
    using State = EDXtrState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                return ClickWhenMenuTakesClicks(project, State::ToExtras);
            case State::ToExtras:
                return EnterAtExtras(project, State::Extras);
            case State::Extras:
                return Settled([&] { ReadPages(project, m_Seen.arrived); }, HostTest::kExtrasCreditsX,
                               HostTest::kExtrasCreditsY, State::Credits);
            case State::Credits:
                return CreditsOpened(project);
            case State::Rolling:
                return Rolling(project);
            case State::BackToMain:
                return Settled([&] { ReadPages(project, m_Seen.backFromCredits); }, HostTest::kExtrasAchievementsX,
                               HostTest::kExtrasAchievementsY, State::Achievements);
            case State::Achievements:
                return Settled(
                    [&] {
                        ReadPages(project, m_Seen.onAchievements);
                        ReadPanel(project, m_Seen.lockedLook);
                        ReadAchievement(project, m_Seen.before);
                    },
                    HostTest::kExtrasPageBackX, HostTest::kExtrasPageBackY, State::ToMenu);
            case State::ToMenu:
                return Settled([&] { ReadPages(project, m_Seen.backFromAchievements); }, HostTest::kExtrasToMenuX,
                               HostTest::kExtrasToMenuY, State::ToCourtyard);
            case State::ToCourtyard:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return InCourtyard(project);
            case State::Presented:
                return Presented(project);
            case State::BackToMenu:
                return ClickWhenMenuTakesClicks(project, State::ToExtrasAgain);
            case State::ToExtrasAgain:
                return EnterAtExtras(project, State::MainAgain);
            case State::MainAgain:
                return Settled([&] { ReadPages(project, m_Seen.returned); }, HostTest::kExtrasAchievementsX,
                               HostTest::kExtrasAchievementsY, State::AchievementsAgain);
            case State::AchievementsAgain:
                if (Passes() < HostTest::kExtrasSettlePasses) return true;
                ReadPanel(project, m_Seen.unlockedLook);
                ReadAchievement(project, m_Seen.after);
                Close();
                return false;
        }
        return false;
    }

    bool CreditsOpened(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < HostTest::kExtrasSettlePasses) return true;
        ReadPages(project, m_Seen.onCredits);
        ReadCredits(project, m_Seen.credits);
        m_Seen.creditsFileLines = DXtrCountFileLines();
        Enter(State::Rolling);
        return true;
    }

    bool Rolling(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < kDXtrRollPasses) return true;
        if (auto credits = HostTest::InCurrentMap<zk::CCredits>(project, "Credits"))
            m_Seen.credits.laterY = credits->GetPosition().y;
        if (auto roll = HostTest::InCurrentMap<zk::CScenario>(project, "CreditsRoll"))
            m_Seen.credits.rolling = roll->IsPlaying();
        DXtrPushEscape(WindowId());
        Enter(State::BackToMain);
        return true;
    }

    // Frames in the courtyard until the achievement event is delivered and
    // the achievement completed; then the popup is looked for.
    bool InCourtyard(const std::shared_ptr<zk::CProject>& project) {
        if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
        SDXtrAchievement now;
        ReadAchievement(project, now);
        if (!now.completed) return true;
        m_Seen.passesToCompletion = Passes();
        Enter(State::Presented);
        return true;
    }

    bool Presented(const std::shared_ptr<zk::CProject>& project) {
        LookForPopup(project);
        if (Passes() < HostTest::kExtrasSettlePasses) return true;
        HostTest::PushLeftClick(WindowId(), HostTest::kCourtyardBackX, HostTest::kCourtyardBackY);
        Enter(State::BackToMenu);
        return true;
    }

    // The presentation's copy of the popup scenario under its place, with
    // the achievement's title in its label.
    void LookForPopup(const std::shared_ptr<zk::CProject>& project) {
        auto place = HostTest::InCurrentMap<zk::CWidget>(project, "AchievementPopupPlace");
        if (!place) return;
        for (zk::CHierarchyObject* child : place->GetChildren()) {
            if (!zk::rtti_pointer_cast<zk::CScenario>(child->GetSelf())) continue;
            m_Seen.popupShown = true;
            zk::HierarchyObjectPtr box = child->FindChild("PopupBox");
            zk::CHierarchyObject* held = zk::CHierarchyObject::From(box);
            zk::HierarchyObjectPtr title = held ? held->FindChild("PopupTitle") : nullptr;
            zk::CHierarchyObject* titleHeld = zk::CHierarchyObject::From(title);
            if (auto label = titleHeld ? zk::rtti_pointer_cast<zk::CLabel>(titleHeld->GetSelf()) : nullptr)
                m_Seen.popupTitle = label->BuildDisplayText();
        }
    }

    void ReadPages(const std::shared_ptr<zk::CProject>& project, SDXtrPages& pages) const {
        auto container = HostTest::InCurrentMap<zk::CExtrasPageContainer>(project, "Pages");
        auto main = HostTest::InCurrentMap<zk::CExtrasPage>(project, "MainPage");
        auto credits = HostTest::InCurrentMap<zk::CExtrasPage>(project, "CreditsPage");
        auto achievements = HostTest::InCurrentMap<zk::CExtrasPage>(project, "AchievementsPage");
        if (!container || !main || !credits || !achievements) return;
        pages.found = true;
        pages.active = DXtrNameOf(container->GetActivePage());
        pages.mainShown = main->IsVisible();
        pages.creditsShown = credits->IsVisible();
        pages.achievementsShown = achievements->IsVisible();
    }

    void ReadCredits(const std::shared_ptr<zk::CProject>& project, SDXtrCredits& seen) const {
        auto credits = HostTest::InCurrentMap<zk::CCredits>(project, "Credits");
        if (!credits) return;
        seen.found = true;
        seen.lines = credits->GetLines().size();
        for (const zk::CCredits::SLine& line : credits->GetLines()) seen.lineTexts.push_back(line.text);
        seen.height = credits->GetHeight();
        seen.endOffset = credits->m_EndOffset;
        seen.firstY = credits->GetPosition().y;
        for (zk::CHierarchyObject* child : credits->GetChildren()) {
            auto widget = zk::rtti_pointer_cast<zk::CWidget>(child->GetSelf());
            if (!widget) continue;
            SDXtrClone clone{
                widget->GetName(), widget->GetPosition().x, widget->GetPosition().y, widget->GetHeight(), {}};
            for (zk::CHierarchyObject* part : widget->GetChildren()) {
                if (auto label = zk::rtti_pointer_cast<zk::CBaseLabel>(part->GetSelf()))
                    clone.text = label->GetCaption();
                if (auto panel = zk::rtti_pointer_cast<zk::CPanel>(part->GetSelf()))
                    clone.text = panel->GetTextureName();
            }
            seen.clones.push_back(clone);
        }
    }

    void ReadPanel(const std::shared_ptr<zk::CProject>& project, SDXtrPanel& panel) const {
        auto item = HostTest::InCurrentMap<zk::CAchievementItemPanel>(project, "FirstStepsPanel");
        auto locked = HostTest::InCurrentMap<zk::CWidget>(project, "Locked");
        auto unlocked = HostTest::InCurrentMap<zk::CWidget>(project, "Unlocked");
        auto progress = HostTest::InCurrentMap<zk::CLabel>(project, "Progress");
        if (!item || !locked || !unlocked || !progress) return;
        panel.found = true;
        panel.lockedShown = locked->IsVisible();
        panel.unlockedShown = unlocked->IsVisible();
        panel.progress = progress->GetCaption();
        HostTest::PresentedFrame frame;
        if (HostTest::ReadPresentedFrame(frame)) panel.medal = frame.At(kDXtrMedalX, kDXtrMedalY);
    }

    void ReadAchievement(const std::shared_ptr<zk::CProject>& project, SDXtrAchievement& seen) const {
        std::shared_ptr<zk::CProject_Achievements> node = project ? project->GetAchievements() : nullptr;
        auto achievement =
            HostTest::InMap<zk::CBasicAchievement>(node ? node->GetStateHierarchy() : nullptr, "FirstSteps");
        if (!achievement) return;
        seen.found = true;
        seen.completed = achievement->IsCompleted();
        seen.progress = achievement->GetProgress();
        if (std::shared_ptr<zk::IProfileManager> profiles = zk::GetProfileManager())
            seen.inTable = profiles->IsAchievementCompleted("FirstSteps");
    }

    SDXtrSeen& m_Seen;
};

void DXtrExpectShown(const SDXtrPages& pages, const std::string& page) {
    ASSERT_TRUE(pages.found) << "the extras screen with its container and three pages";
    EXPECT_EQ(pages.active, page);
    EXPECT_EQ(pages.mainShown, page == "MainPage");
    EXPECT_EQ(pages.creditsShown, page == "CreditsPage");
    EXPECT_EQ(pages.achievementsShown, page == "AchievementsPage");
}

// The copies stand one under the other from the widget's top, each with
// its line's text, and the widget's height covers them and the end offset.
void DXtrExpectStacked(const SDXtrCredits& credits) {
    ASSERT_FALSE(credits.clones.empty());
    EXPECT_FLOAT_EQ(credits.clones.front().x, 0.0f);
    EXPECT_FLOAT_EQ(credits.clones.front().y, 0.0f) << "the first line at the start position";
    for (size_t i = 1; i < credits.clones.size(); ++i) {
        const SDXtrClone& above = credits.clones[i - 1];
        EXPECT_FLOAT_EQ(credits.clones[i].x, 0.0f) << i;
        EXPECT_FLOAT_EQ(credits.clones[i].y, above.y + above.height) << "line " << i << " right under the one above";
    }
    for (size_t i = 0; i < credits.clones.size() && i < credits.lineTexts.size(); ++i)
        EXPECT_EQ(credits.clones[i].text, credits.lineTexts[i]) << "line " << i;
    const SDXtrClone& last = credits.clones.back();
    EXPECT_FLOAT_EQ(credits.height, last.y + last.height + credits.endOffset);
}

TEST(DXtrExtras, CreditsRollAndTheAchievementUnlocksWhenTheCourtyardIsFirstEntered) {
    zk::TestSupport::LogCapture log;
    SDXtrSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DXtrScript>(seen));

    // The extras screen opens on its default page.
    DXtrExpectShown(seen.arrived, "MainPage");

    // "CREDITS": one copy per line of the file, stacked, rolling upwards.
    DXtrExpectShown(seen.onCredits, "CreditsPage");
    ASSERT_TRUE(seen.credits.found);
    EXPECT_EQ(seen.creditsFileLines, 12) << "the demo's credits file, CR LF lines";
    EXPECT_EQ(seen.credits.lines, size_t(seen.creditsFileLines)) << "every line has a known style and a text";
    EXPECT_EQ(seen.credits.clones.size(), seen.credits.lines) << "one copy per line";
    DXtrExpectStacked(seen.credits);
    EXPECT_TRUE(seen.credits.rolling);
    EXPECT_LT(seen.credits.laterY, seen.credits.firstY) << "the roll moves up";

    // Escape, then "ACHIEVEMENTS": the locked look; its "BACK".
    DXtrExpectShown(seen.backFromCredits, "MainPage");
    DXtrExpectShown(seen.onAchievements, "AchievementsPage");
    ASSERT_TRUE(seen.lockedLook.found);
    EXPECT_TRUE(seen.lockedLook.lockedShown);
    EXPECT_FALSE(seen.lockedLook.unlockedShown);
    EXPECT_EQ(seen.lockedLook.progress, "0/1");
    EXPECT_TRUE(DXtrNear(seen.lockedLook.medal, 150, 150, 158, 12))
        << std::hex << seen.lockedLook.medal << ": the grey medal";
    ASSERT_TRUE(seen.before.found);
    EXPECT_FALSE(seen.before.completed);
    EXPECT_FLOAT_EQ(seen.before.progress, 0.0f);
    EXPECT_FALSE(seen.before.inTable);
    DXtrExpectShown(seen.backFromAchievements, "MainPage");

    // Entering the courtyard completes it and presents it. The entering's
    // event is stamped with the started content's time.
    EXPECT_GE(seen.passesToCompletion, 0);
    EXPECT_FALSE(log.Contains("Failed to get game content"));
    EXPECT_EQ(log.Count("Achievement \"FirstSteps\": Pending -> Completed"), 1u);
    EXPECT_TRUE(seen.popupShown) << "the popup's copy plays in the courtyard";
    EXPECT_EQ(seen.popupTitle, "First steps");

    // Back in the extras: the unlocked look.
    DXtrExpectShown(seen.returned, "MainPage");
    ASSERT_TRUE(seen.unlockedLook.found);
    EXPECT_FALSE(seen.unlockedLook.lockedShown);
    EXPECT_TRUE(seen.unlockedLook.unlockedShown);
    EXPECT_EQ(seen.unlockedLook.progress, "1/1");
    EXPECT_TRUE(DXtrNear(seen.unlockedLook.medal, 226, 176, 44, 12))
        << std::hex << seen.unlockedLook.medal << ": the gold medal";
    ASSERT_TRUE(seen.after.found);
    EXPECT_TRUE(seen.after.completed);
    EXPECT_FLOAT_EQ(seen.after.progress, 1.0f);
    EXPECT_TRUE(seen.after.inTable) << "the profile manager's table holds the completion";
}

}  // namespace
}  // namespace dxtr

// The HUD's diary as a player meets it, in the real application beside this
// program. Entering the courtyard for the first time, its logic unlocks the
// objective "Into the house" (which lives under the diary's page generator
// in the HUD): the generator writes its entry, a title and a description
// label, onto the diary's first page, and the notice "New objective:
// Into the house" fades in under the courtyard's title for three seconds.
// The diary learns of unread content, and its button's new-content
// scenario lights a glow round the button, which stays lit until the diary
// is opened. A click on the button fades the diary in (its button's open
// scenario): the open book over a dark veil, the glow going out as the
// content counts as read, the inventory bar locked; a click on the veil
// fades the diary out again and unlocks the bar. Quitting saves the game:
// the next start goes on with the objective on its page, still unread, and
// does not announce it again.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace demodiary {
namespace {

constexpr int kDiaryStepLimit = 400;
// The diary button: 72 x 72 at (24, 504) of the HUD's 1024 x 768 scene.
constexpr int kDiaryButtonX = 60, kDiaryButtonY = 540;
// The diary's veil right of the book, where no widget of the diary takes
// the click.
constexpr int kDiaryVeilX = 968, kDiaryVeilY = 400;
// Passes after the arrival during which the glow's scenario is looked for,
// and the pass at which its look has settled.
constexpr int kGlowWatch = 40, kGlowSettled = 50;
// Passes the button's state steps (every 0.05 s) and its scenarios (at most
// 0.4 s each) take to open or close the diary; well above what they need.
constexpr int kDiaryTurnLimit = 120;
// Passes the settled looks are read after the diary has turned.
constexpr int kDiarySettle = 10;
// The notice's three seconds, in passes of the test clock's 16 ms.
constexpr int kNoticePasses = 3000 / 16;
// Inside the book's left page, below the entries: bare parchment.
constexpr int kParchmentX = 300, kParchmentY = 630;
// The first page area: the entry's title and description are drawn there.
constexpr int kAreaLeft = 160, kAreaTop = 188, kAreaRight = 484, kAreaBottom = 260;

template <class T>
std::shared_ptr<T> InHud(const std::string& name) {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    return HostTest::InMap<T>(hud ? std::dynamic_pointer_cast<zk::CHierarchy>(hud->GetHierarchy()) : nullptr, name);
}

// The HUD's objects of the name.
int CountInHud(const std::string& name) {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    auto map = hud ? std::dynamic_pointer_cast<zk::CHierarchy>(hud->GetHierarchy()) : nullptr;
    if (!map) return -1;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    int count = 0;
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name) ++count;
    return count;
}

std::string ParentName(const std::shared_ptr<zk::CHierarchyObject>& object) {
    zk::CHierarchyObject* parent = object ? zk::CHierarchyObject::From(object->GetParent()) : nullptr;
    return parent ? parent->GetName() : std::string();
}

bool MechanicsSoundPlayed(const std::string& name) {
    std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
    std::shared_ptr<zk::CMechanicsSound> sound = sounds ? sounds->FindSound(name) : nullptr;
    return sound && sound->GetStoredSound();
}

int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
int Blue(uint32_t argb) { return int(argb & 0xFF); }

// The book's pale parchment (238, 226, 192), and the entry's dark brown
// letters on it.
bool Parchment(uint32_t argb) {
    return std::abs(Red(argb) - 238) < 8 && std::abs(Green(argb) - 226) < 8 && std::abs(Blue(argb) - 192) < 8;
}
bool DarkInk(uint32_t argb) { return Red(argb) < 140 && Green(argb) < 120 && Blue(argb) < 100; }

// The frame's pixel at the point passes the test (-1: no frame), and how
// many pixels of the first page area are ink.
struct SFrameLook {
    int parchment = -1;
    int ink = -1;
};

SFrameLook ReadFrame() {
    SFrameLook look;
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return look;
    look.parchment = Parchment(frame.At(kParchmentX, kParchmentY)) ? 1 : 0;
    look.ink = 0;
    for (int y = kAreaTop; y < kAreaBottom; ++y)
        for (int x = kAreaLeft; x < kAreaRight; ++x)
            if (DarkInk(frame.At(x, y))) ++look.ink;
    return look;
}

// What the diary, its button, the glow and the inventory bar show at a pass.
struct SDiaryLook {
    bool found = false;
    bool diaryVisible = false, diaryShown = false, diaryFullyShown = false, unread = false;
    float diaryAlpha = -1.0f;
    bool currentOpen = false, targetOpen = false, newContent = false, newContentTarget = false;
    bool glowVisible = false;
    float glowAlpha = -1.0f;
    bool barLocked = false;
    std::string pageNumber;
    SFrameLook frame;
};

// The objective's entry and its notice once the courtyard has been entered.
struct SEntryLook {
    bool found = false;
    int32_t state = -1;
    size_t entries = 0;
    int32_t pages = -1, shownPage = -2;
    std::string titleCaption, titleText, titleParent;
    std::string descCaption, descText, descParent;
    std::string noticeCaption, noticeText;
    bool noticeVisible = false;
    bool instanceIsHudDiary = false;
};

struct SDiarySeen {
    bool gaveUp = false;
    int stage = 0;
    SEntryLook entry;
    SDiaryLook arrived, glowing, opened, closed;
    bool glowScenarioPlayed = false;
    int passesToOpen = -1, passesToClose = -1;
    bool openSound = false, closeSound = false;
    int noticePasses = -1;
};

void LookAtEntry(SEntryLook& look) {
    auto objective = InHud<zk::CDiaryObjective>("IntoTheHouse");
    auto generator = InHud<zk::CDiaryPageGenerator>("ObjectiveList");
    auto title = InHud<zk::CLabel>("title_IntoTheHouse");
    auto description = InHud<zk::CLabel>("desc_IntoTheHouse");
    auto notice = InHud<zk::CLabel>("ObjectiveNotice");
    if (!objective || !generator || !notice) return;
    look.found = true;
    look.state = objective->GetState();
    look.entries = generator->GetEntries().size();
    look.pages = generator->GetPageCount();
    look.shownPage = generator->GetShownPage();
    if (title) {
        look.titleCaption = title->GetCaption();
        look.titleText = title->BuildDisplayText();
        look.titleParent = ParentName(title);
    }
    if (description) {
        look.descCaption = description->GetCaption();
        look.descText = description->BuildDisplayText();
        look.descParent = ParentName(description);
    }
    look.noticeCaption = notice->GetCaption();
    look.noticeText = notice->BuildDisplayText();
    look.noticeVisible = notice->IsVisible();
    look.instanceIsHudDiary = zk::CDiary::GetInstance() == InHud<zk::CDiary>("Diary");
}

void LookAtDiary(SDiaryLook& look, bool withFrame) {
    auto diary = InHud<zk::CDiary>("Diary");
    auto button = InHud<zk::CDiaryButton>("DiaryButton");
    auto glow = InHud<zk::CPanel>("DiaryGlow");
    if (!diary || !button || !glow) return;
    look.found = true;
    look.diaryVisible = diary->IsVisible();
    look.diaryShown = diary->IsShown();
    look.diaryFullyShown = diary->IsFullyShown();
    look.unread = diary->HasUnreadContent();
    look.diaryAlpha = diary->GetColorAbsolute().a;
    look.currentOpen = button->m_CurrentDiaryOpen;
    look.targetOpen = button->m_TargetDiaryOpen;
    look.newContent = button->m_NewContent;
    look.newContentTarget = button->m_NewContentTarget;
    look.glowVisible = glow->IsVisible();
    look.glowAlpha = glow->GetColor().a;
    std::shared_ptr<zk::CInventory> bar = zk::CInventory::GetInstance();
    look.barLocked = bar && bar->IsLocked();
    if (auto number = InHud<zk::CDiaryPageNumber>("PageNumber")) look.pageNumber = number->BuildDisplayText();
    if (withFrame) look.frame = ReadFrame();
}

enum class EDiaryState { Menu, ToCourtyard, Courtyard, Glow, Opening, Opened, Closing, Closed, Notice };

class DiaryScript : public HostTest::DemoStageScript<EDiaryState> {
public:
    DiaryScript(Application& application, SDiarySeen& seen)
        : DemoStageScript(application, kDiaryStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = EDiaryState;

    bool Finish() {
        Close();
        return false;
    }

    bool GlowScenarioPlays() const {
        auto scenario = InHud<zk::CScenario>("GlowOn");
        return scenario && scenario->IsPlaying();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        std::shared_ptr<zk::CDiary> diary = InHud<zk::CDiary>("Diary");
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                m_SinceArrival = 0;
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                ++m_SinceArrival;
                // The first-enter actions have run by the next frames.
                if (Passes() < 3) return true;
                LookAtEntry(m_Seen.entry);
                LookAtDiary(m_Seen.arrived, true);
                Enter(State::Glow);
                return true;
            case State::Glow:
                ++m_SinceArrival;
                if (Passes() < kGlowWatch && GlowScenarioPlays()) m_Seen.glowScenarioPlayed = true;
                if (Passes() < kGlowSettled) return true;
                LookAtDiary(m_Seen.glowing, false);
                HostTest::PushLeftClick(WindowId(), kDiaryButtonX, kDiaryButtonY);
                Enter(State::Opening);
                return true;
            case State::Opening:
                ++m_SinceArrival;
                if (!diary || !diary->IsFullyShown()) return Passes() < kDiaryTurnLimit || Finish();
                m_Seen.passesToOpen = Passes();
                Enter(State::Opened);
                return true;
            case State::Opened:
                ++m_SinceArrival;
                if (Passes() < kDiarySettle) return true;
                LookAtDiary(m_Seen.opened, true);
                m_Seen.openSound = MechanicsSoundPlayed("Diary open");
                HostTest::PushLeftClick(WindowId(), kDiaryVeilX, kDiaryVeilY);
                Enter(State::Closing);
                return true;
            case State::Closing:
                ++m_SinceArrival;
                if (!diary || diary->IsVisible()) return Passes() < kDiaryTurnLimit || Finish();
                m_Seen.passesToClose = Passes();
                Enter(State::Closed);
                return true;
            case State::Closed:
                ++m_SinceArrival;
                if (Passes() < kDiarySettle) return true;
                LookAtDiary(m_Seen.closed, true);
                m_Seen.closeSound = MechanicsSoundPlayed("Diary close");
                Enter(State::Notice);
                return true;
            case State::Notice: {
                ++m_SinceArrival;
                auto notice = InHud<zk::CLabel>("ObjectiveNotice");
                if (notice && notice->IsVisible()) return m_SinceArrival < 2 * kNoticePasses || Finish();
                m_Seen.noticePasses = m_SinceArrival;
                return Finish();
            }
        }
        return false;
    }

    SDiarySeen& m_Seen;
    int m_SinceArrival = 0;
};

TEST(DemoDiary, EnteringTheCourtyardListsItsObjectiveAndTheButtonOpensAndTheVeilClosesTheDiary) {
    SDiarySeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DiaryScript>(seen));

    // The objective given on entering: listed once, on the generator's one
    // page, its labels in the first page area, and announced.
    const SEntryLook& entry = seen.entry;
    ASSERT_TRUE(entry.found) << "the HUD's objective, page generator and notice label";
    EXPECT_TRUE(entry.instanceIsHudDiary) << "the HUD's diary is the game's diary";
    EXPECT_EQ(entry.state, zk::CDiaryObjective::kStateGiven);
    EXPECT_EQ(entry.entries, 1u);
    EXPECT_EQ(entry.pages, 1);
    EXPECT_EQ(entry.shownPage, 0);
    EXPECT_EQ(entry.titleCaption, "OBJECTIVE_HOUSE");
    EXPECT_EQ(entry.titleText, "Into the house");
    EXPECT_EQ(entry.titleParent, "LeftPage") << "the first page area";
    EXPECT_EQ(entry.descCaption, "OBJECTIVE_HOUSE_TEXT");
    EXPECT_EQ(entry.descText, "The door beside the lantern is locked. Find its key and open it.");
    EXPECT_EQ(entry.descParent, "LeftPage");
    EXPECT_EQ(entry.noticeCaption, "$(DIARY_NEW_OBJECTIVE)$(OBJECTIVE_HOUSE)");
    EXPECT_EQ(entry.noticeText, "New objective: Into the house");
    EXPECT_TRUE(entry.noticeVisible) << "the notice's show scenario plays";
    // The notice goes again after its three seconds.
    EXPECT_GE(seen.noticePasses, kNoticePasses - 10);
    EXPECT_LE(seen.noticePasses, kNoticePasses + 30);

    // On arrival the diary stays closed and holds unread content; the
    // button wants its new-content look.
    const SDiaryLook& arrived = seen.arrived;
    ASSERT_TRUE(arrived.found) << "the HUD's diary, its button and the button's glow";
    EXPECT_FALSE(arrived.diaryVisible);
    EXPECT_FALSE(arrived.diaryShown);
    EXPECT_TRUE(arrived.unread);
    EXPECT_TRUE(arrived.newContentTarget);
    EXPECT_FALSE(arrived.targetOpen);
    EXPECT_FALSE(arrived.barLocked);
    EXPECT_EQ(arrived.frame.parchment, 0) << "no book over the courtyard";

    // The glow's scenario played and left it lit.
    EXPECT_TRUE(seen.glowScenarioPlayed) << "\"New content enable scenario\"";
    EXPECT_TRUE(seen.glowing.newContent);
    EXPECT_TRUE(seen.glowing.glowVisible);
    EXPECT_FLOAT_EQ(seen.glowing.glowAlpha, 1.0f);
    EXPECT_FALSE(seen.glowing.diaryVisible);

    // The button's click fades the diary in to full alpha: shown, read, the
    // glow out, the bar locked, the open sound played; the book and the
    // entry's letters are drawn.
    ASSERT_GT(seen.passesToOpen, 0) << "the diary became fully shown";
    const SDiaryLook& opened = seen.opened;
    EXPECT_TRUE(opened.diaryVisible);
    EXPECT_TRUE(opened.diaryShown);
    EXPECT_TRUE(opened.diaryFullyShown);
    EXPECT_FLOAT_EQ(opened.diaryAlpha, 1.0f);
    EXPECT_FALSE(opened.unread) << "showing the diary reads its content";
    EXPECT_FALSE(opened.newContentTarget);
    EXPECT_FALSE(opened.newContent);
    EXPECT_FALSE(opened.glowVisible);
    EXPECT_TRUE(opened.currentOpen);
    EXPECT_TRUE(opened.targetOpen);
    EXPECT_TRUE(opened.barLocked);
    EXPECT_EQ(opened.pageNumber, "1 / 1");
    EXPECT_TRUE(seen.openSound) << "diary_open.wav on the audio device";
    EXPECT_EQ(opened.frame.parchment, 1);
    EXPECT_GT(opened.frame.ink, 200) << "the entry's title and description on the first page";

    // The click on the veil fades it out: hidden, the button closed, the
    // bar unlocked, the close sound played, the courtyard seen again.
    ASSERT_GT(seen.passesToClose, 0) << "the diary became hidden";
    const SDiaryLook& closed = seen.closed;
    EXPECT_FALSE(closed.diaryShown);
    EXPECT_FALSE(closed.currentOpen);
    EXPECT_FALSE(closed.targetOpen);
    EXPECT_FALSE(closed.unread);
    EXPECT_FALSE(closed.newContent) << "nothing new since it was read";
    EXPECT_FALSE(closed.barLocked);
    EXPECT_TRUE(seen.closeSound) << "diary_close.wav on the audio device";
    EXPECT_EQ(closed.frame.parchment, 0);
}

// --- A continued game ---

struct SContinueSeen {
    bool gaveUp = false;
    int stage = 0;
    SEntryLook entry;
    SDiaryLook settled;
    int titleLabels = -1, descriptionLabels = -1;
    bool noticeShown = false;
    bool glowScenarioPlayed = false;
    bool noticeAtEnd = true;
    int watch = kGlowSettled;
};

enum class EContinueState { Menu, ToCourtyard, Courtyard, Watch };

// "PLAY" into the courtyard, a look at the diary once the button's glow has
// settled, and the window's close, which saves the player's game.
class ContinueScript : public HostTest::DemoStageScript<EContinueState> {
public:
    ContinueScript(Application& application, SContinueSeen& seen)
        : DemoStageScript(application, kDiaryStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = EContinueState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 3) return true;
                LookAtEntry(m_Seen.entry);
                m_Seen.titleLabels = CountInHud("title_IntoTheHouse");
                m_Seen.descriptionLabels = CountInHud("desc_IntoTheHouse");
                Enter(State::Watch);
                return true;
            case State::Watch: {
                auto notice = InHud<zk::CLabel>("ObjectiveNotice");
                if (notice && notice->IsVisible()) m_Seen.noticeShown = true;
                auto glow = InHud<zk::CScenario>("GlowOn");
                if (glow && glow->IsPlaying()) m_Seen.glowScenarioPlayed = true;
                if (Passes() < m_Seen.watch) return true;
                LookAtDiary(m_Seen.settled, true);
                m_Seen.noticeAtEnd = notice && notice->IsVisible();
                Close();
                return false;
            }
        }
        return false;
    }

    SContinueSeen& m_Seen;
};

TEST(DemoDiary, AContinuedGameKeepsTheObjectiveOnItsPageUnreadAndDoesNotAnnounceItAgain) {
    HostTest::PrivateFolders folders;
    SContinueSeen first, second;
    // The first run quits once the notice has gone.
    first.watch = kNoticePasses + 20;
    const int firstExit = HostTest::RunDemoWith<ContinueScript>(first);
    ASSERT_NE(firstExit, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(firstExit, 0);
    ASSERT_FALSE(first.gaveUp) << "the first run stopped at stage " << first.stage;
    ASSERT_TRUE(first.entry.found);
    EXPECT_EQ(first.entry.state, zk::CDiaryObjective::kStateGiven);
    EXPECT_TRUE(first.noticeShown);
    EXPECT_FALSE(first.noticeAtEnd) << "gone after its three seconds";
    EXPECT_TRUE(first.glowScenarioPlayed);
    EXPECT_TRUE(first.settled.unread);
    EXPECT_TRUE(first.settled.newContent);

    // The next start goes on with the saved game: the objective is given
    // already, so it is not listed or announced again; the saved entry is
    // laid out on the first page once, still unread, and the button's glow
    // is lit as it was saved.
    const int secondExit = HostTest::RunDemoWith<ContinueScript>(second);
    EXPECT_EQ(secondExit, 0);
    ASSERT_FALSE(second.gaveUp) << "the second run stopped at stage " << second.stage;
    ASSERT_TRUE(second.entry.found);
    EXPECT_EQ(second.entry.state, zk::CDiaryObjective::kStateGiven);
    EXPECT_EQ(second.entry.entries, 1u);
    EXPECT_EQ(second.titleLabels, 1);
    EXPECT_EQ(second.descriptionLabels, 1);
    EXPECT_EQ(second.entry.pages, 1);
    EXPECT_EQ(second.entry.shownPage, 0);
    EXPECT_EQ(second.entry.titleText, "Into the house");
    EXPECT_EQ(second.entry.titleParent, "LeftPage");
    EXPECT_EQ(second.entry.descParent, "LeftPage");
    EXPECT_FALSE(second.noticeShown) << "no announcement for an objective given before";
    EXPECT_FALSE(second.settled.diaryVisible);
    EXPECT_TRUE(second.settled.unread);
    EXPECT_TRUE(second.settled.newContentTarget);
    EXPECT_TRUE(second.settled.newContent);
    EXPECT_TRUE(second.settled.glowVisible);
    EXPECT_FLOAT_EQ(second.settled.glowAlpha, 1.0f);
}

}  // namespace
}  // namespace demodiary

// The courtyard's intro as a player meets it, in the real application beside
// this program. The first entry after "PLAY" plays the cut-scene invoker
// "Intro" (the courtyard logic's entry action, held by the condition that it
// has not played yet): the HUD's black bars come over the top and bottom of
// the screen, a dark veil over the courtyard between them, the skip button in
// the bottom bar and "Click to go on" beside it. Each of its three steps is a
// scenario that shows one line of the intro; a click steps on (and does
// nothing else: a click on the bell does not ring it), the skip button ends
// it. Once it has ended the bars and the button are gone and the courtyard
// takes clicks again. Neither a second entry nor the next start plays it
// again. The courtyard's remark, which every entry brings, waits for the
// intro's end the first time.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace democutscene {
namespace {

constexpr int kCutsceneStepLimit = 500;
// The intro's lines, one per step, and their texts.
const char* const kLines[3] = {"IntroNight", "IntroKey", "IntroDoor"};
const char* const kLineTexts[3] = {"Night has fallen over the old courtyard",
                                   "Somewhere a key was lost, and the house stays shut",
                                   "Find it, and the door beside the lantern will open"};
// Points of the 1024 x 768 screen: the bell (64 x 88 at 720:240), the skip
// button's purple face (160 x 64 at 848:688, its letters in the middle),
// the courtyard's "BACK" sign, a point of the sky between the bars, one in
// the top bar, and the middle of the band the intro's lines are written in
// (clear of the courtyard's own gold: the lit window, the lantern's arm).
constexpr int kBellX = 752, kBellY = 300;
constexpr int kSkipFaceX = 854, kSkipFaceY = 720;
constexpr int kBackX = 112, kBackY = 704;
constexpr int kSkyX = 60, kSkyY = 200;
constexpr int kTopBarX = 512, kTopBarY = 40;
constexpr int kLineLeft = 320, kLineTop = 344, kLineRight = 704, kLineBottom = 424;
// Passes a line takes to fade in (0.4 s of 16 ms passes), with a margin;
// passes a click or the arrival takes at most to show its effect.
constexpr int kSettle = 30;
constexpr int kReactLimit = 60;
// Passes the courtyard is watched for an intro on a later entry.
constexpr int kWatch = 90;

int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
int Blue(uint32_t argb) { return int(argb & 0xFF); }
bool Near(uint32_t argb, int r, int g, int b) {
    return std::abs(Red(argb) - r) < 12 && std::abs(Green(argb) - g) < 12 && std::abs(Blue(argb) - b) < 12;
}
// The intro lines' gold letters.
bool Gold(uint32_t argb) { return Red(argb) > 180 && Green(argb) > 140 && Red(argb) - Blue(argb) > 70; }

// What the presented frame shows (-1: no frame).
struct SFrameLook {
    int topBarBlack = -1;  // the bar's (6, 6, 10)
    int skyVeiled = -1;    // the light sky darkened by the veil
    int skipFace = -1;     // the skip button's (110, 70, 140)
    int goldInBand = -1;   // gold pixels where the lines are written
};

SFrameLook ReadFrame() {
    SFrameLook look;
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return look;
    look.topBarBlack = Near(frame.At(kTopBarX, kTopBarY), 6, 6, 10) ? 1 : 0;
    look.skyVeiled = Red(frame.At(kSkyX, kSkyY)) < 90 ? 1 : 0;
    look.skipFace = Near(frame.At(kSkipFaceX, kSkipFaceY), 110, 70, 140) ? 1 : 0;
    look.goldInBand = 0;
    for (int y = kLineTop; y < kLineBottom; ++y)
        for (int x = kLineLeft; x < kLineRight; ++x)
            if (Gold(frame.At(x, y))) ++look.goldInBand;
    return look;
}

template <class T>
std::shared_ptr<T> InHud(const std::string& name) {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    return HostTest::InMap<T>(hud ? std::dynamic_pointer_cast<zk::CHierarchy>(hud->GetHierarchy()) : nullptr, name);
}

bool Visible(const std::shared_ptr<zk::CWidget>& widget) { return widget && widget->IsVisible(); }

// The intro, the HUD's bars and buttons, and the frame at a pass.
struct SIntroLook {
    bool found = false;
    bool playing = false, invokerVisible = false, alreadyPlayed = false, skipped = false;
    int step = -1;
    std::array<bool, 3> lines{};
    std::string shownText;  // the text of the visible line
    bool barsVisible = false, barsHidden = true, skipVisible = false, goOnVisible = false, hudActive = false;
    std::string goOnText;
    bool skipIsHudButton = false;
    bool remarkVisible = false;  // the courtyard's remark in the HUD's comment box
    SFrameLook frame;
};

SIntroLook LookAtIntro(const std::shared_ptr<zk::CProject>& project) {
    SIntroLook look;
    auto intro = HostTest::InCurrentMap<zk::CCutsceneInvoker>(project, "Intro");
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    if (!intro || !hud) return look;
    look.found = true;
    look.playing = intro->IsPlaying();
    look.invokerVisible = intro->IsVisible();
    look.alreadyPlayed = intro->IsAlreadyPlayed();
    look.skipped = intro->IsSkipped();
    look.step = int(intro->GetCurrentStep());
    for (size_t index = 0; index < look.lines.size(); ++index) {
        auto line = HostTest::InCurrentMap<zk::CLabel>(project, kLines[index]);
        look.lines[index] = Visible(line);
        if (look.lines[index]) look.shownText = line->BuildDisplayText();
    }
    look.barsVisible = Visible(InHud<zk::CWidget>("Blackbars"));
    look.barsHidden = hud->AreBlackbarsHidden();
    auto skip = InHud<zk::CWidget>("CutsceneSkip");
    look.skipVisible = Visible(skip);
    look.skipIsHudButton = skip && intro->GetSkipButton() == skip;
    auto goOn = InHud<zk::CLabel>("CutsceneGoOn");
    look.goOnVisible = Visible(goOn);
    if (goOn) look.goOnText = goOn->BuildDisplayText();
    look.hudActive = hud->IsActive();
    look.remarkVisible = Visible(InHud<zk::CWidget>("CommentBox"));
    look.frame = ReadFrame();
    return look;
}

bool BellRung(const std::shared_ptr<zk::CProject>& project) {
    auto bell = HostTest::InCurrentMap<zk::CGameObject>(project, "Bell");
    return bell && bell->HasBeenUsed();
}

bool BellNoteShown(const std::shared_ptr<zk::CProject>& project) {
    return Visible(HostTest::InCurrentMap<zk::CWidget>(project, "BellNote"));
}

// The intro is under way once the arrival's entry actions have run.
bool IntroPlays(const std::shared_ptr<zk::CProject>& project) {
    auto intro = HostTest::InCurrentMap<zk::CCutsceneInvoker>(project, "Intro");
    return intro && intro->IsPlaying();
}

int CurrentStep(const std::shared_ptr<zk::CProject>& project) {
    auto intro = HostTest::InCurrentMap<zk::CCutsceneInvoker>(project, "Intro");
    return intro ? int(intro->GetCurrentStep()) : -1;
}

// --- Stepped once, then skipped; a second entry ---

struct SSkipSeen {
    bool gaveUp = false;
    int stage = 0;
    SIntroLook begun, stepped, ended, again;
    bool bellRungByStepClick = true, bellNoteAfterStepClick = true;
    bool bellRungAfter = false, bellNoteAfter = false;
    bool introPlayedAgain = true;
};

enum class ESkipState {
    Menu,
    ToCourtyard,
    Begin,
    Begun,
    Stepping,
    Stepped,
    Skipping,
    Ended,
    Ringing,
    ToMenu,
    Menu2,
    ToCourtyard2,
    Again
};

class SkipScript : public HostTest::DemoStageScript<ESkipState> {
public:
    SkipScript(Application& application, SSkipSeen& seen)
        : DemoStageScript(application, kCutsceneStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {
        WatchCutscenes();
    }

private:
    using State = ESkipState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Begin);
                return true;
            case State::Begin:
                if (IntroPlays(project)) Enter(State::Begun);
                return true;
            case State::Begun:
                if (Passes() < kSettle) return true;
                m_Seen.begun = LookAtIntro(project);
                // On the bell: the click steps the intro and rings nothing.
                HostTest::PushLeftClick(WindowId(), kBellX, kBellY);
                Enter(State::Stepping);
                return true;
            case State::Stepping:
                if (CurrentStep(project) != 1) return Passes() < kReactLimit || Finish();
                Enter(State::Stepped);
                return true;
            case State::Stepped:
                if (Passes() < kSettle) return true;
                m_Seen.stepped = LookAtIntro(project);
                m_Seen.bellRungByStepClick = BellRung(project);
                m_Seen.bellNoteAfterStepClick = BellNoteShown(project);
                HostTest::PushLeftClick(WindowId(), kSkipFaceX + 74, kSkipFaceY);
                Enter(State::Skipping);
                return true;
            case State::Skipping:
                if (IntroPlays(project)) return Passes() < kReactLimit || Finish();
                Enter(State::Ended);
                return true;
            case State::Ended:
                if (Passes() < 5) return true;
                m_Seen.ended = LookAtIntro(project);
                HostTest::PushLeftClick(WindowId(), kBellX, kBellY);
                Enter(State::Ringing);
                return true;
            case State::Ringing:
                if (Passes() < 10) return true;
                m_Seen.bellRungAfter = BellRung(project);
                m_Seen.bellNoteAfter = BellNoteShown(project);
                HostTest::PushLeftClick(WindowId(), kBackX, kBackY);
                Enter(State::ToMenu);
                return true;
            case State::ToMenu:
                if (HostTest::ArrivedAt(project, "MainMenu")) Enter(State::Menu2);
                return true;
            case State::Menu2:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard2);
                return true;
            case State::ToCourtyard2:
                if (HostTest::ArrivedAt(project, "Courtyard")) {
                    m_Seen.introPlayedAgain = false;
                    Enter(State::Again);
                }
                return true;
            case State::Again:
                if (IntroPlays(project)) m_Seen.introPlayedAgain = true;
                if (Passes() < kWatch) return true;
                m_Seen.again = LookAtIntro(project);
                return Finish();
        }
        return false;
    }

    bool Finish() {
        Close();
        return false;
    }

    SSkipSeen& m_Seen;
};

TEST(DemoCutscene, PlayStartsTheIntroBehindBlackBarsAClickStepsItAndTheSkipButtonEndsIt) {
    SSkipSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<SkipScript>(seen));

    // The first entry plays the intro: its first line between the HUD's
    // bars, the veil over the courtyard, the skip button and the go-on line.
    const SIntroLook& begun = seen.begun;
    ASSERT_TRUE(begun.found) << "the courtyard's \"Intro\" and the HUD";
    EXPECT_TRUE(begun.playing);
    EXPECT_TRUE(begun.invokerVisible);
    EXPECT_TRUE(begun.alreadyPlayed) << "\"Already played\" is set as it starts";
    EXPECT_EQ(begun.step, 0);
    EXPECT_EQ(begun.lines, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(begun.shownText, kLineTexts[0]);
    EXPECT_TRUE(begun.barsVisible);
    EXPECT_FALSE(begun.barsHidden);
    EXPECT_FALSE(begun.hudActive) << "the bars take the HUD's input away";
    EXPECT_TRUE(begun.skipIsHudButton) << "the HUD's \"Cutscene Skip button\"";
    EXPECT_TRUE(begun.skipVisible);
    EXPECT_TRUE(begun.goOnVisible);
    EXPECT_EQ(begun.goOnText, "Click to go on");
    EXPECT_FALSE(begun.remarkVisible) << "the remark waits for the intro's end";
    EXPECT_EQ(begun.frame.topBarBlack, 1);
    EXPECT_EQ(begun.frame.skyVeiled, 1);
    EXPECT_EQ(begun.frame.skipFace, 1);
    EXPECT_GT(begun.frame.goldInBand, 300) << "the first line is written";

    // The click on the bell stepped to the second line and did not ring it.
    const SIntroLook& stepped = seen.stepped;
    EXPECT_TRUE(stepped.playing);
    EXPECT_EQ(stepped.step, 1);
    EXPECT_EQ(stepped.lines, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(stepped.shownText, kLineTexts[1]);
    EXPECT_TRUE(stepped.barsVisible);
    EXPECT_EQ(stepped.frame.topBarBlack, 1);
    EXPECT_GT(stepped.frame.goldInBand, 300) << "the second line is written";
    EXPECT_FALSE(seen.bellRungByStepClick);
    EXPECT_FALSE(seen.bellNoteAfterStepClick);

    // The skip button ended it: the bars, the button, the go-on line, the
    // veil and the lines are gone, the HUD takes input again.
    const SIntroLook& ended = seen.ended;
    EXPECT_FALSE(ended.playing);
    EXPECT_TRUE(ended.skipped);
    EXPECT_TRUE(ended.alreadyPlayed);
    EXPECT_FALSE(ended.invokerVisible);
    EXPECT_EQ(ended.lines, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(ended.barsVisible);
    EXPECT_TRUE(ended.barsHidden);
    EXPECT_FALSE(ended.skipVisible);
    EXPECT_FALSE(ended.goOnVisible);
    EXPECT_TRUE(ended.hudActive);
    EXPECT_TRUE(ended.remarkVisible) << "the intro's end brings the remark";
    EXPECT_EQ(ended.frame.topBarBlack, 0);
    EXPECT_EQ(ended.frame.skyVeiled, 0);
    EXPECT_EQ(ended.frame.skipFace, 0);
    EXPECT_EQ(ended.frame.goldInBand, 0);
    // The courtyard plays on: the bell rings and its note shows.
    EXPECT_TRUE(seen.bellRungAfter);
    EXPECT_TRUE(seen.bellNoteAfter);

    // Back through the menu and "PLAY" again: no intro.
    EXPECT_FALSE(seen.introPlayedAgain);
    EXPECT_FALSE(seen.again.playing);
    EXPECT_FALSE(seen.again.barsVisible);
    EXPECT_EQ(seen.again.frame.topBarBlack, 0);
}

// --- Clicked through to its end; the next start ---

struct SClickSeen {
    bool gaveUp = false;
    int stage = 0;
    std::array<std::string, 3> lineTexts;
    std::array<int, 3> goldInBand{-1, -1, -1};
    SIntroLook ended;
    bool introPlayed = false;
};

enum class EClickState { Menu, ToCourtyard, Begin, Line, Clicked, Ended, Watch };

// "PLAY" into the courtyard, then either a click through each of the
// intro's lines until it ends, or a watch for an intro that should not come.
class ClickScript : public HostTest::DemoStageScript<EClickState> {
public:
    ClickScript(Application& application, SClickSeen& seen, bool watchOnly)
        : DemoStageScript(application, kCutsceneStepLimit, seen.gaveUp, seen.stage, State::Menu),
          m_Seen(seen),
          m_WatchOnly(watchOnly) {
        WatchCutscenes();
    }

private:
    using State = EClickState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(m_WatchOnly ? State::Watch : State::Begin);
                return true;
            case State::Begin:
                if (IntroPlays(project)) Enter(State::Line);
                return Passes() < kReactLimit || Finish();
            case State::Line: {
                if (Passes() < kSettle) return true;
                const SIntroLook look = LookAtIntro(project);
                if (m_Line < 3) {
                    m_Seen.lineTexts[m_Line] = look.shownText;
                    m_Seen.goldInBand[m_Line] = look.frame.goldInBand;
                }
                // Below the fountain's note, where no widget of the HUD lies.
                HostTest::PushLeftClick(WindowId(), 512, 560);
                Enter(State::Clicked);
                return true;
            }
            case State::Clicked:
                if (!IntroPlays(project)) {
                    Enter(State::Ended);
                    return true;
                }
                if (CurrentStep(project) == m_Line) return Passes() < kReactLimit || Finish();
                ++m_Line;
                Enter(State::Line);
                return true;
            case State::Ended:
                if (Passes() < 5) return true;
                m_Seen.ended = LookAtIntro(project);
                return Finish();
            case State::Watch:
                if (IntroPlays(project)) m_Seen.introPlayed = true;
                if (Passes() < kWatch) return true;
                m_Seen.ended = LookAtIntro(project);
                return Finish();
        }
        return false;
    }

    bool Finish() {
        Close();
        return false;
    }

    SClickSeen& m_Seen;
    bool m_WatchOnly;
    int m_Line = 0;
};

TEST(DemoCutscene, ClickingThroughEveryLineEndsTheIntroAndTheNextStartDoesNotPlayItAgain) {
    HostTest::PrivateFolders folders;
    SClickSeen first, second;
    bool watchOnly = false;
    const int firstExit = HostTest::RunDemoWith<ClickScript>(first, watchOnly);
    ASSERT_NE(firstExit, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(firstExit, 0);
    ASSERT_FALSE(first.gaveUp) << "the first run stopped at stage " << first.stage;
    for (size_t line = 0; line < 3; ++line) {
        EXPECT_EQ(first.lineTexts[line], kLineTexts[line]) << "step " << line;
        EXPECT_GT(first.goldInBand[line], 300) << "step " << line;
    }
    // The third click ended it as the skip button would, but not skipped.
    const SIntroLook& ended = first.ended;
    ASSERT_TRUE(ended.found);
    EXPECT_FALSE(ended.playing);
    EXPECT_FALSE(ended.skipped);
    EXPECT_TRUE(ended.alreadyPlayed);
    EXPECT_EQ(ended.lines, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(ended.barsVisible);
    EXPECT_FALSE(ended.skipVisible);
    EXPECT_FALSE(ended.goOnVisible);
    EXPECT_TRUE(ended.hudActive);
    EXPECT_TRUE(ended.remarkVisible);
    EXPECT_EQ(ended.frame.topBarBlack, 0);
    EXPECT_EQ(ended.frame.skyVeiled, 0);

    // The next start goes on with the saved game: the courtyard is entered
    // without its intro.
    watchOnly = true;
    const int secondExit = HostTest::RunDemoWith<ClickScript>(second, watchOnly);
    EXPECT_EQ(secondExit, 0);
    ASSERT_FALSE(second.gaveUp) << "the second run stopped at stage " << second.stage;
    EXPECT_FALSE(second.introPlayed);
    ASSERT_TRUE(second.ended.found);
    EXPECT_TRUE(second.ended.alreadyPlayed) << "kept in the saved game";
    EXPECT_FALSE(second.ended.barsVisible);
    EXPECT_TRUE(second.ended.remarkVisible) << "a later entry brings the remark at once";
    EXPECT_EQ(second.ended.frame.topBarBlack, 0);
}

}  // namespace
}  // namespace democutscene

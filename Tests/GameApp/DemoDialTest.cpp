// The courtyard's stone dial as a player meets it, in the real application
// beside this program. "PLAY" leads into the courtyard, whose logic has
// launched the dial (a rings interactive object in a close-up of the
// courtyard's zoom scene) on entering: its three rings stand scrambled by whole
// quarter turns. A click on the dial on the ground (a zoom switcher) opens the
// close-up, and the first-time tutorial fades in over it: a line of text and an
// arrow whose drawable stretches from the text to the outer ring. While it
// shows it narrows the input to the rings, so the close-up's close button takes
// no click; a click on a ring turns that ring and closes the tutorial as
// finished. Clicks turn the inner ring home a quarter at a time. The outer ring
// is then dragged round its middle, pressed on its stone and the pointer
// carried round in a circle: it turns by the angle the dial's drag formula
// takes from the pointer's path (atan2 of x over y of the pointer about the
// middle), its warm glow shows while it is held, its stone ticks, and the
// middle ring (its partner with factor -1) turns as far the other way; the
// release counts as no click. The drag leaves the outer ring a few degrees
// short of its place. Clicks then bring the middle ring home, the last one a
// partial step; with every ring within the dial's tolerance the dial turns the
// outer ring into place (at once after the drag, should the drag have left the
// middle ring within it too), finishes, shows "THE DIAL CLICKS INTO PLACE" and
// plays its clunk. Closed and opened again, the close-up shows no tutorial.
// Quitting saves the player's game; the next start finds the dial solved, its
// rings in place, its line shown, no tutorial, and rings that no longer turn.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/GameApp/DemoZoomState.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace demodial {
namespace {

constexpr int kDdStepLimit = 500;
// The engine's random source is seeded before "PLAY", so that the dial's
// first scramble is the same in every run (one scramble in 64 would leave
// the dial solved before the player comes).
constexpr uint32_t kDdSeed = 1976;
// The dial on the courtyard's ground: a 130 x 130 switcher whose pivot, its
// middle, stands at (245, 548) of the courtyard (its pixels 1:1).
constexpr int kDdSwitcherX = 245, kDdSwitcherY = 548;
constexpr float kDdTwoPi = zk::CInteractiveRingsContainer::kTwoPi;
constexpr float kDdPi = kDdTwoPi / 2.0f;
constexpr float kDdQuarter = kDdPi / 2.0f;
constexpr float kDdDegree = kDdPi / 180.0f;
// The rings, in the order of the dial's "Ring objects", and their glows.
enum EDdRing { kDdOuter = 0, kDdMiddle = 1, kDdInner = 2, kDdRingCount = 3 };
const char* const kDdRingNames[kDdRingCount] = {"RingOuter", "RingMiddle", "RingInner"};
const char* const kDdGlowNames[kDdRingCount] = {"OuterGlow", "MiddleGlow", "InnerGlow"};
// The stone of the outer ring lies between 96 and 130 pixels from its
// middle; the drag holds it at 113, the pointer moving by at most this
// angle per frame.
constexpr float kDdGripRadius = 113.0f;
constexpr float kDdDragStep = 0.2f;
// The drag leaves the outer ring this far short of its place: inside the
// dial's "Ring Angle Tolerance" (10 degrees), outside its 0.5 degrees. The
// middle ring then stands as far off its quarters the other way, so its
// last click is a short one.
constexpr float kDdLeftOver = -4.0f * kDdDegree;
// The tutorial's arrow: its texture is 128 x 32, tail and head together
// 64 pixels; its gaps at the text's end and at the outer ring's.
constexpr float kDdArrowHeight = 32.0f;
constexpr float kDdArrowAnchorGap = 30.0f, kDdArrowTargetGap = 120.0f;
constexpr int kDdClickLimit = 6;
constexpr int kDdSettlePasses = 40;
const char kDdSnapLine[] = "Ring pattern within tolerance treshhold: Adjusting rings.";
const char kDdTurnSound[] = "dial_tick.snd";
const char kDdOpenSound[] = "dial_clunk.snd";
// The player's own profile: made through the name dialog at the first
// start and chosen again from the list of players at the next; the game is
// saved only for a real player.
bool DdUsePlayerProfile() { return HostTest::HasRealProfile(); }

// An angle brought into (-pi, pi].
float DdWrapPi(float angle) {
    float wrapped = std::fmod(angle, kDdTwoPi);
    if (wrapped > kDdPi) wrapped -= kDdTwoPi;
    if (wrapped <= -kDdPi) wrapped += kDdTwoPi;
    return wrapped;
}

// How far a ring stands from its place (the dial's rings all aim at 0).
float DdOffPlace(float rotation) { return std::fabs(DdWrapPi(rotation)); }

// The turn a click gives: forward to the place, at most a quarter, a full
// quarter from the place itself.
float DdClickStep(float rotation) {
    const float ahead = std::fmod(kDdTwoPi - std::fmod(rotation, kDdTwoPi), kDdTwoPi);
    const float step = std::fmin(ahead, kDdQuarter);
    return std::fabs(step) < 0.001f ? kDdQuarter : step;
}

// The dial's drag formula: the angle of the pointer about the middle, its
// x component first.
float DdPointerAngle(const zk::vec2& pointer, const zk::vec2& middle) {
    return std::atan2(pointer.x - middle.x, pointer.y - middle.y);
}

bool DdOnQuarter(float rotation) {
    const float quarters = rotation / kDdQuarter;
    return std::fabs(quarters - std::round(quarters)) < 1e-3f;
}

// One click on a ring as the script saw it.
struct SDdClick {
    int ring = -1;
    float before = 0.0f, step = 0.0f, after = 0.0f;
    float partners[kDdRingCount] = {};  // the other rings' turns meanwhile
};

// The tutorial's arrow as laid out.
struct SDdArrow {
    bool drawn = false;
    float width = 0.0f, height = 0.0f, rotation = 0.0f;
    zk::vec2 middle{}, anchor{}, target{};
};

struct SDdSeen {
    bool gaveUp = false;
    int stage = 0;
    const zk::TestSupport::LogCapture* log = nullptr;
    bool playerProfile = false;
    // The courtyard as entered.
    bool found = false;
    std::string switcherTarget;
    bool activeOnArrival = false, finishedOnArrival = true;
    std::array<float, kDdRingCount> arrival{};
    bool tutorialHiddenOnArrival = false;
    bool tutorialValid = false;  // its group is one of the project's
    // The close-up and its tutorial.
    bool opened = false;
    bool tutorialShown = false, tutorialActive = false;
    bool hintShownWithIt = false;
    SDdArrow arrow;
    bool openAfterCloseButton = false;
    // The first ring click.
    bool tutorialHiddenAfterClick = false, tutorialFinished = false, anyTutorialAfterClick = true;
    std::vector<SDdClick> clicks;
    // The drag of the outer ring.
    float dragPointerTurn = 0.0f;
    float dragOuterTurn = 0.0f, dragMiddleTurn = 0.0f, dragInnerTurn = 0.0f;
    bool heldDuringDrag = false, glowDuringDrag = false, glowAfterDrag = true, heldAfterRelease = true;
    size_t turnSounds = 0;
    // Every ring within the tolerance as the drag ended: the snap came at
    // once, and the middle ring took no click.
    bool snapAfterDrag = false;
    // The dial's end.
    bool finished = false;
    std::array<float, kDdRingCount> solved{};
    size_t snapLines = 0;
    bool noteShown = false;
    size_t openSounds = 0;
    bool overCursorsOff = false;
    // The close-up opened again.
    bool reopened = false, tutorialOnReopen = true, noteOnReopen = false;
};

// The second start: the saved game.
struct SDdSavedSeen {
    bool gaveUp = false;
    int stage = 0;
    bool playerProfile = false;
    bool found = false;
    bool finished = false, active = true, tutorialFinished = false;
    std::array<float, kDdRingCount> rotations{};
    bool opened = false, tutorialShown = true, noteShown = false;
    float turnAfterClick = -1.0f;
};

// The dial's objects in the current map, found by name.
class DdDial {
public:
    bool Find(const std::shared_ptr<zk::CProject>& project) {
        m_Switcher = HostTest::InCurrentMap<zk::CZoomSwitcher>(project, "DialSwitcher");
        m_Content = HostTest::InCurrentMap<zk::CZoomContent>(project, "DialCloseUp");
        m_Scene = HostTest::InCurrentMap<zk::CZoomScene>(project, "ZoomScene");
        m_Dial = HostTest::InCurrentMap<zk::CInteractiveRingsContainer>(project, "Dial");
        m_Tutorial = HostTest::InCurrentMap<zk::CTutorialObject>(project, "DialTutorial");
        m_Arrow = HostTest::InCurrentMap<zk::CTutorialArrow>(project, "DialArrow");
        m_Hint = HostTest::InCurrentMap<zk::CLabel>(project, "DialHint");
        m_Note = HostTest::InCurrentMap<zk::CLabel>(project, "DialOpenNote");
        bool all = m_Switcher.lock() && m_Content.lock() && m_Scene.lock() && m_Dial.lock() && m_Tutorial.lock() &&
                   m_Arrow.lock() && m_Hint.lock() && m_Note.lock();
        for (int i = 0; i < kDdRingCount; ++i) {
            m_Rings[i] = HostTest::InCurrentMap<zk::CMinigameObject>(project, kDdRingNames[i]);
            m_Glows[i] = HostTest::InCurrentMap<zk::CWidget>(project, kDdGlowNames[i]);
            all = all && m_Rings[i].lock() && m_Glows[i].lock();
        }
        return all;
    }

    std::shared_ptr<zk::CZoomSwitcher> Switcher() const { return m_Switcher.lock(); }
    std::shared_ptr<zk::CZoomContent> Content() const { return m_Content.lock(); }
    std::shared_ptr<zk::CInteractiveRingsContainer> Dial() const { return m_Dial.lock(); }
    std::shared_ptr<zk::CTutorialObject> Tutorial() const { return m_Tutorial.lock(); }
    std::shared_ptr<zk::CTutorialArrow> Arrow() const { return m_Arrow.lock(); }
    std::shared_ptr<zk::CLabel> Hint() const { return m_Hint.lock(); }
    std::shared_ptr<zk::CLabel> Note() const { return m_Note.lock(); }
    std::shared_ptr<zk::CMinigameObject> Ring(int i) const { return m_Rings[i].lock(); }
    std::shared_ptr<zk::CWidget> Glow(int i) const { return m_Glows[i].lock(); }

    float Rotation(int i) const {
        std::shared_ptr<zk::CMinigameObject> ring = Ring(i);
        return ring ? ring->GetRotation() : 0.0f;
    }
    std::array<float, kDdRingCount> Rotations() const {
        return {Rotation(kDdOuter), Rotation(kDdMiddle), Rotation(kDdInner)};
    }
    // The ring's middle (its pivot) in the zoom scene, whose view is the
    // window's 1:1.
    zk::vec2 Middle(int i) const {
        std::shared_ptr<zk::CMinigameObject> ring = Ring(i);
        return ring ? ring->GetPositionAbsolute() : zk::vec2{};
    }
    bool IsOpenAndIdle() const { return HostTest::IsZoomOpenAndIdle(m_Scene, m_Content); }
    bool IsClosedAndIdle() const { return HostTest::IsZoomClosedAndIdle(m_Scene); }
    // No turn of a ring is under way.
    bool IsDialIdle() const {
        std::shared_ptr<zk::CInteractiveRingsContainer> dial = Dial();
        float remaining = 0.0f;
        return dial && !dial->IsBusy(remaining);
    }
    bool TutorialVisible() const {
        std::shared_ptr<zk::CTutorialObject> tutorial = Tutorial();
        return tutorial && tutorial->IsVisible();
    }
    bool NoteVisible() const {
        std::shared_ptr<zk::CLabel> note = Note();
        return note && note->IsVisible();
    }
    // The middle of the frame copy's close button; false without one.
    bool CloseButtonMiddle(zk::vec2& middle) const {
        std::shared_ptr<zk::CZoomContent> content = Content();
        std::vector<std::shared_ptr<zk::CZoomCloseButton>> buttons;
        if (std::shared_ptr<zk::CZoomFrame> frame = content ? content->GetZoomFrame() : nullptr)
            frame->CollectDescendants(buttons);
        if (buttons.size() != 1) return false;
        const std::shared_ptr<zk::CZoomCloseButton>& button = buttons.front();
        middle = button->LocalToGlobal(zk::vec2{button->GetWidth() / 2, button->GetHeight() / 2}, true);
        return true;
    }

private:
    std::weak_ptr<zk::CZoomSwitcher> m_Switcher;
    std::weak_ptr<zk::CZoomContent> m_Content;
    std::weak_ptr<zk::CZoomScene> m_Scene;
    std::weak_ptr<zk::CInteractiveRingsContainer> m_Dial;
    std::weak_ptr<zk::CTutorialObject> m_Tutorial;
    std::weak_ptr<zk::CTutorialArrow> m_Arrow;
    std::weak_ptr<zk::CLabel> m_Hint, m_Note;
    std::weak_ptr<zk::CMinigameObject> m_Rings[kDdRingCount];
    std::weak_ptr<zk::CWidget> m_Glows[kDdRingCount];
};

// The sound manager logs each sound it plays while the script runs.
void DdLogPlayedSounds(bool on) {
    if (std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance()) sounds->SetDebugLog(on);
}

size_t DdPlays(const zk::TestSupport::LogCapture* log, const char* sound) {
    if (!log) return 0;
    const std::string prefix = std::string("Playing sound '") + sound + "'";
    size_t plays = 0;
    for (const std::string& line : log->Messages('m')) plays += line.rfind(prefix, 0) == 0;
    return plays;
}

enum class EDdState {
    Menu,
    ToCourtyard,
    Courtyard,
    Opening,
    TutorialShowing,
    CloseButtonTried,
    FirstClick,
    InnerClicks,
    Dragging,
    Released,
    MiddleClicks,
    WaitingForClick,
    Solving,
    Closing,
    Reopening,
    Reopened,
    ClosingAgain
};

class DdScript : public HostTest::DemoStageScript<EDdState> {
public:
    DdScript(Application& application, SDdSeen& seen)
        : DemoStageScript(application, kDdStepLimit, seen.gaveUp, seen.stage, EDdState::Menu), m_Seen(seen) {}

private:
    using State = EDdState;

    bool Menu(const std::shared_ptr<zk::CProject>& project) {
        if (!HostTest::MenuTakesClicks(project, Passes())) return true;
        m_Seen.playerProfile = DdUsePlayerProfile();
        zk::SRand(kDdSeed);
        HostTest::PushLeftClick(WindowId(), HostTest::kPlayX, HostTest::kPlayY);
        Enter(State::ToCourtyard);
        return true;
    }

    bool Courtyard(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        if (!m_Dial.Find(project)) return Finish();
        m_Seen.found = true;
        DdLogPlayedSounds(true);
        if (std::shared_ptr<zk::CZoomContent> target = m_Dial.Switcher()->GetTarget().lock())
            m_Seen.switcherTarget = target->GetName();
        m_Seen.activeOnArrival = m_Dial.Dial()->IsActive();
        m_Seen.finishedOnArrival = m_Dial.Dial()->IsFinished();
        m_Seen.arrival = m_Dial.Rotations();
        m_Seen.tutorialHiddenOnArrival = !m_Dial.TutorialVisible();
        m_Seen.tutorialValid = m_Dial.Tutorial()->Validate(m_Dial.Tutorial()->GetObjectSelf());
        HostTest::PushLeftClick(WindowId(), kDdSwitcherX, kDdSwitcherY);
        Enter(State::Opening);
        return true;
    }

    void ReadArrow() {
        std::shared_ptr<zk::CTutorialArrow> arrow = m_Dial.Arrow();
        SDdArrow& seen = m_Seen.arrow;
        seen.drawn = arrow->GetDrawable() != nullptr;
        seen.width = arrow->GetWidth();
        seen.height = arrow->GetHeight();
        seen.rotation = arrow->GetRotationAbsolute();
        seen.middle = arrow->GetPositionAbsolute();
        seen.anchor = m_Dial.Hint()->GetPositionAbsolute();
        seen.target = m_Dial.Middle(kDdOuter);
    }

    // The tutorial fades in with the close-up; once it has, a click on the
    // close-up's close button.
    bool TutorialShowing() {
        if (!m_Dial.IsOpenAndIdle() || Passes() < kDdSettlePasses) return true;
        m_Seen.opened = true;
        m_Seen.tutorialShown = m_Dial.TutorialVisible();
        m_Seen.tutorialActive = zk::CTutorialObject::GetActiveTutorial() == m_Dial.Tutorial();
        m_Seen.hintShownWithIt = m_Dial.Hint()->IsVisible();
        ReadArrow();
        zk::vec2 button{};
        if (!m_Dial.CloseButtonMiddle(button)) return Finish();
        HostTest::PushLeftClick(WindowId(), int(button.x), int(button.y));
        Enter(State::CloseButtonTried);
        return true;
    }

    // A click in the middle of a ring (the inner ring's stone) or on the
    // middle ring's stone left of its middle.
    void ClickRing(int ring) {
        const zk::vec2 middle = m_Dial.Middle(ring);
        const float offset = ring == kDdMiddle ? -74.0f : ring == kDdOuter ? -kDdGripRadius : -35.0f;
        SDdClick click;
        click.ring = ring;
        click.before = m_Dial.Rotation(ring);
        click.step = DdClickStep(click.before);
        m_Before = m_Dial.Rotations();
        m_Seen.clicks.push_back(click);
        HostTest::PushLeftClick(WindowId(), int(std::lround(middle.x + offset)), int(std::lround(middle.y)));
    }

    // Records the turn of the last click once it has ended; true then.
    bool ClickEnded() {
        if (Passes() < 3 || !m_Dial.IsDialIdle()) return false;
        SDdClick& click = m_Seen.clicks.back();
        click.after = m_Dial.Rotation(click.ring);
        for (int i = 0; i < kDdRingCount; ++i)
            if (i != click.ring) click.partners[i] = m_Dial.Rotation(i) - m_Before[i];
        return true;
    }

    // Clicks the ring until it stands in its place; then on to the next.
    // A snapping dial takes no clicks: the snap ends the play.
    bool ClickHome(int ring, State next) {
        if (m_Seen.clicks.size() > size_t(3 * kDdClickLimit)) return Finish();
        if (m_Dial.Dial()->IsSnapping() || m_Dial.Dial()->IsFinished()) {
            Enter(State::Solving);
            return true;
        }
        if (DdOffPlace(m_Dial.Rotation(ring)) < 1e-3f) {
            Enter(next);
            return true;
        }
        ClickRing(ring);
        m_ClickingRing = ring;
        Enter(State::WaitingForClick);
        return true;
    }

    bool WaitingForClick() {
        if (!ClickEnded()) return true;
        if (m_Dial.Dial()->IsSnapping() || m_Dial.Dial()->IsFinished()) {
            Enter(State::Solving);
            return true;
        }
        Enter(m_ClickingRing == kDdInner ? State::InnerClicks : State::MiddleClicks);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                return Menu(project);
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return Courtyard(project);
            case State::Opening:
                if (m_Dial.IsOpenAndIdle()) Enter(State::TutorialShowing);
                return true;
            case State::TutorialShowing:
                return TutorialShowing();
            case State::CloseButtonTried:
                return CloseButtonTried();
            case State::FirstClick:
                return FirstClick();
            case State::InnerClicks:
                return ClickHome(kDdInner, State::Dragging);
            case State::Dragging:
                return Drag();
            case State::Released:
                return Released();
            case State::MiddleClicks:
                return ClickHome(kDdMiddle, State::Solving);
            case State::WaitingForClick:
                return WaitingForClick();
            case State::Solving:
                return Solving();
            default:
                return Ending();
        }
    }

    bool CloseButtonTried() {
        if (Passes() < 30) return true;
        m_Seen.openAfterCloseButton = m_Dial.IsOpenAndIdle();
        // The first click on a ring: the inner one.
        ClickRing(kDdInner);
        Enter(State::FirstClick);
        return true;
    }

    // The tutorial fades out after the first click; the ring's turn ends.
    bool FirstClick() {
        if (!ClickEnded() || m_Dial.TutorialVisible()) return Passes() < 60 ? true : Finish();
        m_Seen.tutorialHiddenAfterClick = true;
        m_Seen.tutorialFinished = m_Dial.Tutorial()->IsFinished();
        m_Seen.anyTutorialAfterClick = zk::CTutorialObject::IsAnyTutorialActive();
        Enter(State::InnerClicks);
        return true;
    }

    // The pointer's path round the outer ring's middle: from the right of
    // it, round by the turn that brings the ring to just short of its place
    // (once round more when that is a short way), one step per pass.
    void PlanDrag() {
        const float outer = m_Dial.Rotation(kDdOuter);
        float turn = DdWrapPi(kDdLeftOver - outer);
        if (std::fabs(turn) < 1.0f) turn += turn < 0.0f ? kDdTwoPi : -kDdTwoPi;
        const int steps = int(std::ceil(std::fabs(turn) / kDdDragStep));
        const zk::vec2 middle = m_Dial.Middle(kDdOuter);
        m_Path.clear();
        for (int i = 0; i <= steps; ++i) {
            const float angle = kDdQuarter + turn * float(i) / float(steps);
            m_Path.push_back(zk::vec2{std::round(middle.x + kDdGripRadius * std::sin(angle)),
                                      std::round(middle.y + kDdGripRadius * std::cos(angle))});
        }
        // The turn the formula takes from these pixels, step by step.
        m_Seen.dragPointerTurn = 0.0f;
        for (size_t i = 1; i < m_Path.size(); ++i)
            m_Seen.dragPointerTurn +=
                DdWrapPi(DdPointerAngle(m_Path[i], middle) - DdPointerAngle(m_Path[i - 1], middle));
        m_Before = m_Dial.Rotations();
    }

    // The press, one move of the pointer per pass, a pass for the last
    // move to be taken (the turns are read while the ring is still held),
    // then the release.
    bool Drag() {
        const int pass = Passes();
        if (pass == 1) {
            PlanDrag();
            HostTest::PushLeftButton(WindowId(), true, int(m_Path[0].x), int(m_Path[0].y));
            return true;
        }
        const size_t index = size_t(pass - 1);
        if (index < m_Path.size()) {
            HostTest::PushMouseMotion(WindowId(), int(m_Path[index].x), int(m_Path[index].y), true);
            m_Seen.heldDuringDrag = m_Seen.heldDuringDrag || m_Dial.Dial()->GetHeldRing() == m_Dial.Ring(kDdOuter);
            if (index == m_Path.size() / 2) m_Seen.glowDuringDrag = m_Dial.Glow(kDdOuter)->IsVisible();
            return true;
        }
        if (index == m_Path.size()) {
            const std::array<float, kDdRingCount> now = m_Dial.Rotations();
            m_Seen.dragOuterTurn = now[kDdOuter] - m_Before[kDdOuter];
            m_Seen.dragMiddleTurn = now[kDdMiddle] - m_Before[kDdMiddle];
            m_Seen.dragInnerTurn = now[kDdInner] - m_Before[kDdInner];
            return true;
        }
        HostTest::PushLeftButton(WindowId(), false, int(m_Path.back().x), int(m_Path.back().y));
        Enter(State::Released);
        return true;
    }

    // The glow fades out over half a second after the release.
    bool Released() {
        if (Passes() < 45) return true;
        m_Seen.heldAfterRelease = m_Dial.Dial()->GetHeldRing() != nullptr;
        m_Seen.glowAfterDrag = m_Dial.Glow(kDdOuter)->IsVisible();
        m_Seen.turnSounds = DdPlays(m_Seen.log, kDdTurnSound);
        m_Seen.snapAfterDrag = m_Dial.Dial()->IsSnapping() || m_Dial.Dial()->IsFinished();
        Enter(State::MiddleClicks);
        return true;
    }

    // The snap turns the outer ring home over a second; the dial's line
    // fades in over half a second.
    bool Solving() {
        std::shared_ptr<zk::CInteractiveRingsContainer> dial = m_Dial.Dial();
        if (!dial->IsFinished() || Passes() < kDdSettlePasses) return Passes() < 200 ? true : Finish();
        m_Seen.finished = true;
        m_Seen.solved = m_Dial.Rotations();
        m_Seen.snapLines = m_Seen.log ? m_Seen.log->Count(kDdSnapLine) : 0;
        m_Seen.noteShown = m_Dial.NoteVisible();
        m_Seen.openSounds = DdPlays(m_Seen.log, kDdOpenSound);
        m_Seen.overCursorsOff = true;
        for (int i = 0; i < kDdRingCount; ++i)
            m_Seen.overCursorsOff = m_Seen.overCursorsOff && m_Dial.Ring(i)->GetOverCursorMode() == 0;
        return PushCloseButton(State::Closing);
    }

    bool PushCloseButton(State next) {
        zk::vec2 button{};
        if (!m_Dial.CloseButtonMiddle(button)) return Finish();
        HostTest::PushLeftClick(WindowId(), int(button.x), int(button.y));
        Enter(next);
        return true;
    }

    // Closed, opened again, closed again; then the game is quit.
    bool Ending() {
        switch (Current()) {
            case State::Closing:
                if (!m_Dial.IsClosedAndIdle() || Passes() < 10) return true;
                HostTest::PushLeftClick(WindowId(), kDdSwitcherX, kDdSwitcherY);
                Enter(State::Reopening);
                return true;
            case State::Reopening:
                if (m_Dial.IsOpenAndIdle()) Enter(State::Reopened);
                return true;
            case State::Reopened:
                if (Passes() < kDdSettlePasses) return true;
                m_Seen.reopened = true;
                m_Seen.tutorialOnReopen = m_Dial.TutorialVisible();
                m_Seen.noteOnReopen = m_Dial.NoteVisible();
                return PushCloseButton(State::ClosingAgain);
            default:
                if (!m_Dial.IsClosedAndIdle()) return true;
                return Finish();
        }
    }

    bool Finish() {
        DdLogPlayedSounds(false);
        Close();
        return false;
    }

    SDdSeen& m_Seen;
    DdDial m_Dial;
    int m_ClickingRing = kDdInner;
    std::array<float, kDdRingCount> m_Before{};
    std::vector<zk::vec2> m_Path;
};

enum class EDdSavedState { Menu, ToCourtyard, Courtyard, Opening, Open, Clicked, Closing };

class DdSavedScript : public HostTest::DemoStageScript<EDdSavedState> {
public:
    DdSavedScript(Application& application, SDdSavedSeen& seen)
        : DemoStageScript(application, kDdStepLimit, seen.gaveUp, seen.stage, EDdSavedState::Menu), m_Seen(seen) {}

private:
    using State = EDdSavedState;

    bool Courtyard(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        if (!m_Dial.Find(project)) return Finish();
        m_Seen.found = true;
        m_Seen.finished = m_Dial.Dial()->IsFinished();
        m_Seen.active = m_Dial.Dial()->IsActive();
        m_Seen.tutorialFinished = m_Dial.Tutorial()->IsFinished();
        m_Seen.rotations = m_Dial.Rotations();
        HostTest::PushLeftClick(WindowId(), kDdSwitcherX, kDdSwitcherY);
        Enter(State::Opening);
        return true;
    }

    // Open: no tutorial, the line shown; a click on the outer ring.
    bool Open() {
        if (Passes() < kDdSettlePasses) return true;
        m_Seen.opened = true;
        m_Seen.tutorialShown = m_Dial.TutorialVisible();
        m_Seen.noteShown = m_Dial.NoteVisible();
        m_Before = m_Dial.Rotation(kDdOuter);
        const zk::vec2 middle = m_Dial.Middle(kDdOuter);
        HostTest::PushLeftClick(WindowId(), int(std::lround(middle.x - kDdGripRadius)), int(std::lround(middle.y)));
        Enter(State::Clicked);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (!HostTest::MenuTakesClicks(project, Passes())) return true;
                m_Seen.playerProfile = DdUsePlayerProfile();
                HostTest::PushLeftClick(WindowId(), HostTest::kPlayX, HostTest::kPlayY);
                Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return Courtyard(project);
            case State::Opening:
                if (m_Dial.IsOpenAndIdle()) Enter(State::Open);
                return true;
            case State::Open:
                return Open();
            case State::Clicked: {
                if (Passes() < 30) return true;
                m_Seen.turnAfterClick = std::fabs(m_Dial.Rotation(kDdOuter) - m_Before);
                zk::vec2 button{};
                if (!m_Dial.CloseButtonMiddle(button)) return Finish();
                HostTest::PushLeftClick(WindowId(), int(button.x), int(button.y));
                Enter(State::Closing);
                return true;
            }
            case State::Closing:
                return m_Dial.IsClosedAndIdle() ? Finish() : true;
        }
        return false;
    }

    bool Finish() {
        Close();
        return false;
    }

    SDdSavedSeen& m_Seen;
    DdDial m_Dial;
    float m_Before = 0.0f;
};

void DdExpectArrow(const SDdArrow& arrow) {
    // From the text's middle to the outer ring's, less the two gaps.
    const zk::vec2 span{arrow.target.x - arrow.anchor.x, arrow.target.y - arrow.anchor.y};
    const float length = std::hypot(span.x, span.y);
    ASSERT_GT(length, kDdArrowAnchorGap + kDdArrowTargetGap + 64.0f) << "the long case: the shaft stretches";
    EXPECT_TRUE(arrow.drawn) << "the arrow built its drawable";
    EXPECT_NEAR(arrow.width, length - kDdArrowAnchorGap - kDdArrowTargetGap, 0.5f);
    EXPECT_NEAR(arrow.height, kDdArrowHeight, 1e-3f);
    EXPECT_NEAR(arrow.rotation, std::atan2(span.y, span.x), 1e-3f) << "it points from the text to the ring";
    // Its middle (its pivot) lies half-way between its two ends.
    const float along = kDdArrowAnchorGap + 0.5f * (length - kDdArrowAnchorGap - kDdArrowTargetGap);
    EXPECT_NEAR(arrow.middle.x, arrow.anchor.x + span.x / length * along, 0.5f);
    EXPECT_NEAR(arrow.middle.y, arrow.anchor.y + span.y / length * along, 0.5f);
}

// Each click turned its ring alone by a quarter, or only as far as its
// place; each ring's last click stopped on its place. The middle ring
// stands off its quarters after the drag, so its last click is a short one.
void DdExpectClicks(const std::vector<SDdClick>& clicks, bool snapAfterDrag) {
    ASSERT_GE(clicks.size(), 1u) << "at least the click that ended the tutorial";
    int lastOf[kDdRingCount] = {-1, -1, -1};
    for (size_t n = 0; n < clicks.size(); ++n) {
        const SDdClick& click = clicks[n];
        SCOPED_TRACE(std::string(kDdRingNames[click.ring]) + " from " + std::to_string(click.before));
        EXPECT_NE(click.ring, kDdOuter) << "the outer ring is dragged, not clicked";
        EXPECT_NEAR(click.after - click.before, click.step, 1e-3f) << "a quarter, or as far as its place";
        EXPECT_LE(click.step, kDdQuarter + 1e-4f);
        if (click.step < kDdQuarter - 1e-3f)
            EXPECT_LT(DdOffPlace(click.after), 1e-3f) << "a short click ends on the place";
        for (int i = 0; i < kDdRingCount; ++i)
            if (i != click.ring && i != kDdOuter)
                EXPECT_NEAR(click.partners[i], 0.0f, 1e-4f) << "a click turns one ring";
        lastOf[click.ring] = int(n);
    }
    ASSERT_GE(lastOf[kDdInner], 0);
    EXPECT_LT(DdOffPlace(clicks[size_t(lastOf[kDdInner])].after), 1e-3f) << "the inner ring's last click";
    if (snapAfterDrag) {
        EXPECT_LT(lastOf[kDdMiddle], 0) << "the drag left every ring within the tolerance";
        return;
    }
    ASSERT_GE(lastOf[kDdMiddle], 0) << "the middle ring, off its place after the drag, was clicked home";
    const SDdClick& last = clicks[size_t(lastOf[kDdMiddle])];
    EXPECT_LT(last.step, kDdQuarter - 1e-3f) << "a short last click";
    EXPECT_LT(DdOffPlace(last.after), 1e-3f) << "stopped on its place";
}

TEST(DdDemoDial, TheDialsTutorialClicksAndDragOpenItOnceAndTheSavedGameKeepsItOpen) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    SDdSeen seen;
    seen.log = &log;
    const int exitCode = HostTest::RunDemoWith<DdScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.playerProfile);
    ASSERT_TRUE(seen.found) << "the courtyard's dial switcher, close-up, dial, rings, glows, tutorial and arrow";
    EXPECT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped at stage " << seen.stage;
    EXPECT_EQ(seen.switcherTarget, "DialCloseUp");

    // Entered: the courtyard's logic launched the dial and its rings stand
    // scrambled by whole quarter turns.
    EXPECT_TRUE(seen.activeOnArrival);
    EXPECT_FALSE(seen.finishedOnArrival);
    for (float rotation : seen.arrival) EXPECT_TRUE(DdOnQuarter(rotation)) << rotation;
    EXPECT_TRUE(seen.tutorialHiddenOnArrival) << "the tutorial waits for its close-up";
    EXPECT_TRUE(seen.tutorialValid) << "in the project's \"DEFAULT\" tutorial group";

    // Opened: the tutorial, its text and its arrow.
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.tutorialShown);
    EXPECT_TRUE(seen.tutorialActive) << "the dial's tutorial is the active one";
    EXPECT_TRUE(seen.hintShownWithIt);
    DdExpectArrow(seen.arrow);
    EXPECT_TRUE(seen.openAfterCloseButton) << "while the tutorial shows only the rings take clicks";

    // The first ring click closes the tutorial as finished.
    EXPECT_TRUE(seen.tutorialHiddenAfterClick);
    EXPECT_TRUE(seen.tutorialFinished);
    EXPECT_FALSE(seen.anyTutorialAfterClick);
    DdExpectClicks(seen.clicks, seen.snapAfterDrag);

    // The drag: the outer ring by the formula's angle, the middle ring by
    // as much the other way, the inner ring not at all; no click.
    EXPECT_GT(std::fabs(seen.dragPointerTurn), 1.0f) << "a real turn round the middle";
    EXPECT_NEAR(seen.dragOuterTurn, seen.dragPointerTurn, 0.02f);
    EXPECT_NEAR(seen.dragMiddleTurn, -seen.dragOuterTurn, 1e-3f) << "its partner, factor -1";
    EXPECT_NEAR(seen.dragInnerTurn, 0.0f, 1e-5f);
    EXPECT_TRUE(seen.heldDuringDrag);
    EXPECT_TRUE(seen.glowDuringDrag) << "the held ring's glow faded in";
    EXPECT_FALSE(seen.glowAfterDrag) << "and out after the release";
    EXPECT_FALSE(seen.heldAfterRelease);
    EXPECT_GE(seen.turnSounds, 1u) << "the stone ticks while the ring turns";

    // Solved: the snap put every ring in its place, the dial finished.
    ASSERT_TRUE(seen.finished);
    for (float rotation : seen.solved) EXPECT_LT(DdOffPlace(rotation), 0.5f * kDdDegree) << rotation;
    EXPECT_EQ(seen.snapLines, 1u) << "the outer ring, a few degrees off, was turned into place";
    EXPECT_TRUE(seen.noteShown) << "\"THE DIAL CLICKS INTO PLACE\"";
    EXPECT_EQ(seen.openSounds, 1u) << "its clunk played once";
    EXPECT_TRUE(seen.overCursorsOff) << "the rings' hand cursors are off";

    // Opened again: no tutorial, the line still there.
    EXPECT_TRUE(seen.reopened);
    EXPECT_FALSE(seen.tutorialOnReopen) << "the tutorial shows once";
    EXPECT_TRUE(seen.noteOnReopen);

    // The next start, in the same folders: "PLAY" goes on with the game.
    SDdSavedSeen saved;
    const int savedExit = HostTest::RunDemoWith<DdSavedScript>(saved);
    EXPECT_EQ(savedExit, 0);
    EXPECT_FALSE(saved.gaveUp) << "the second run stopped at stage " << saved.stage;
    ASSERT_TRUE(saved.playerProfile);
    ASSERT_TRUE(saved.found);
    EXPECT_TRUE(saved.finished) << "the saved dial is solved";
    EXPECT_FALSE(saved.active);
    EXPECT_TRUE(saved.tutorialFinished) << "\"Tutorial finished\" is saved";
    for (float rotation : saved.rotations) EXPECT_LT(DdOffPlace(rotation), 0.5f * kDdDegree) << rotation;
    EXPECT_TRUE(saved.opened);
    EXPECT_FALSE(saved.tutorialShown);
    EXPECT_TRUE(saved.noteShown);
    EXPECT_NEAR(saved.turnAfterClick, 0.0f, 1e-5f) << "a solved dial's rings no longer turn";
}

}  // namespace
}  // namespace demodial

// The courtyard's remark and the HUD's cursor-context label as a player
// meets them, in the real application beside this program. Entering the
// courtyard, its logic invokes a "Minor" comment in the project's
// "Courtyard" preset: the HUD's comment box under the fireflies' counter
// shows "Is anyone home?" in the preset's font and gold instead of its
// label's own small pale text, for four seconds, and a click anywhere (a
// gesture) fades it out at once. The courtyard's "BACK" sign, a location
// switcher with a cursor-context text, names its way, "Menu", in the HUD's
// label on a dark plate beside the pointer: left of it, and right of it
// near the screen's left edge, keeping its side while the pointer moves
// less than the label's move margin; the label goes when the pointer
// leaves the sign. The pointer is moved as SDL moves it (a warp); SDL's
// off-screen driver tracks no mouse focus, so the input asks where SDL's
// pointer is to know it is over the window (ContextPointerOverWindow).
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "GameApp/Source/Application.h"
#include "GameApp/Source/DesktopInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace democomment {
namespace {

constexpr int kCommentStepLimit = 600;
// The sky between the two houses: nothing to click there.
constexpr int kCommentSkyX = 520, kCommentSkyY = 300;
// Passes waited after the arrival before the box is read, and between the
// two reads of its countdown.
constexpr int kCommentSettle = 10, kCommentLater = 30;
// Passes after the click: its gesture is heard in the next frame, and the
// fade takes the box's "Fade time" of 0.35 seconds (22 passes).
constexpr int kCommentAfterClick = 3, kCommentFaded = 40;
// The test clock's frame.
constexpr float kCommentFrame = 0.016f;
// The preset's gold and the box label's own pale blue, as the data gives
// them.
const zk::color kCommentGold{0.96f, 0.82f, 0.42f, 1.0f};
const zk::color kCommentPale{0.8f, 0.84f, 0.92f, 1.0f};
// The courtyard's "BACK" sign spans x 32 to 192 at y 672 to 736.
constexpr int kContextBackY = 704;
// The label's move margin (the HUD's default).
constexpr float kContextMargin = 20.0f;
// How far the label keeps clear of the pointer when it changes side.
constexpr float kContextGap = 10.0f;

// An object of the active HUD's map by name.
template <class T>
std::shared_ptr<T> InHud(const std::string& name) {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    return HostTest::InMap<T>(hud ? std::dynamic_pointer_cast<zk::CHierarchy>(hud->GetHierarchy()) : nullptr, name);
}

bool SameColour(const zk::color& a, const zk::color& b) {
    return std::fabs(a.r - b.r) < 0.005f && std::fabs(a.g - b.g) < 0.005f && std::fabs(a.b - b.b) < 0.005f &&
           std::fabs(a.a - b.a) < 0.005f;
}

int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
int Blue(uint32_t argb) { return int(argb & 0xFF); }

// The comment box's dark night blue over the sky, which is far redder.
bool NightBlue(uint32_t argb) {
    return Red(argb) < 70 && Blue(argb) >= Red(argb) + 10 && Blue(argb) >= Green(argb) + 10;
}
// The label's plate over the "BACK" sign: darker than its red, and bluer
// than its dark edge.
bool Plate(uint32_t argb) {
    return Red(argb) < 80 && Green(argb) < 80 && Blue(argb) < 110 && Blue(argb) >= Green(argb) + 5;
}
// The preset's gold text.
bool Gold(uint32_t argb) { return Red(argb) > 200 && Green(argb) > 160 && Blue(argb) < 150; }
// The label's white text.
bool White(uint32_t argb) { return Red(argb) > 215 && Green(argb) > 215 && Blue(argb) > 215; }

struct SCommentRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

SCommentRect GlobalRect(zk::CWidget& widget, float extraWidth, float extraHeight) {
    const zk::vec2 at = widget.LocalToGlobal(zk::vec2{0.0f, 0.0f}, true);
    return SCommentRect{int(std::lround(at.x)), int(std::lround(at.y)),
                        int(std::lround(at.x + widget.GetWidth() + extraWidth)),
                        int(std::lround(at.y + widget.GetHeight() + extraHeight))};
}

// The pixels of the presented frame inside the rectangle that pass the
// test; -1 when the frame cannot be read.
int CountPixels(const SCommentRect& rect, const std::function<bool(uint32_t)>& test) {
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return -1;
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (frame.Has(x, y) && test(frame.At(x, y))) ++count;
    return count;
}

// The box's state fields, read through its reflected properties.
struct SCommentState {
    bool found = false;
    std::string defaultFont;
    zk::color defaultColour{};
    bool firstLoad = true;
};

SCommentState ReadState(zk::CComment& box) {
    SCommentState state;
    std::shared_ptr<zk::IProperty> font = box.FindProperty("Default Font", "");
    std::shared_ptr<zk::IProperty> colour = box.FindProperty("Default Font Color", "");
    std::shared_ptr<zk::IProperty> first = box.FindProperty("First Load", "");
    if (!font || !colour || !first) return state;
    state.found = true;
    font->GetString(state.defaultFont);
    colour->GetColor(state.defaultColour);
    first->GetBool(state.firstLoad);
    return state;
}

// --- The remark on entering ---

struct SCommentLook {
    bool found = false;
    bool shown = false;
    bool visible = false;
    bool listening = false;
    float remaining = -1.0f;
    float alpha = -1.0f;
    std::string caption, text, font;
    zk::color colour{};
    unsigned lines = 0;
    int nightBlue = -1, gold = -1;
};

struct SCommentSeen {
    bool gaveUp = false;
    int stage = 0;
    SCommentLook entered, later, clicked, faded;
    std::string kind;
    SCommentState state;
    bool textLabelIsBoxLabel = false;
    SCommentRect box;
};

enum class ECommentState { Menu, ToCourtyard, Courtyard, Later, Clicked, Faded };

class CommentScript : public HostTest::DemoStageScript<ECommentState> {
public:
    CommentScript(Application& application, SCommentSeen& seen)
        : DemoStageScript(application, kCommentStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = ECommentState;

    bool Finish() {
        Close();
        return false;
    }

    void Look(SCommentLook& look) const {
        std::shared_ptr<zk::CComment> box = InHud<zk::CComment>("CommentBox");
        std::shared_ptr<zk::CLabel> label = InHud<zk::CLabel>("CommentText");
        if (!box || !label) return;
        look.found = true;
        look.shown = box->IsShown();
        look.visible = box->IsVisible();
        look.listening = box->IsListeningToGestures();
        look.remaining = box->GetRemainingTime();
        look.alpha = box->GetColor().a;
        look.caption = label->GetCaption();
        look.text = label->BuildDisplayText();
        look.font = label->GetFont();
        look.colour = label->GetColor();
        look.lines = label->GetLineCount();
        look.nightBlue = CountPixels(m_Seen.box, NightBlue);
        const SCommentRect text = GlobalRect(*label, 0.0f, 0.0f);
        look.gold = CountPixels(text, Gold);
    }

    void ReadBox() {
        std::shared_ptr<zk::CComment> box = InHud<zk::CComment>("CommentBox");
        if (!box) return;
        m_Seen.box = GlobalRect(*box, 0.0f, 0.0f);
        m_Seen.kind = box->GetCommentType();
        m_Seen.textLabelIsBoxLabel = box->GetTextLabel() == InHud<zk::CLabel>("CommentText");
        m_Seen.state = ReadState(*box);
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < kCommentSettle) return true;
                ReadBox();
                Look(m_Seen.entered);
                Enter(State::Later);
                return true;
            case State::Later:
                if (Passes() < kCommentLater) return true;
                Look(m_Seen.later);
                HostTest::PushLeftClick(WindowId(), kCommentSkyX, kCommentSkyY);
                Enter(State::Clicked);
                return true;
            case State::Clicked:
                if (Passes() < kCommentAfterClick) return true;
                Look(m_Seen.clicked);
                Enter(State::Faded);
                return true;
            case State::Faded:
                if (Passes() < kCommentFaded) return true;
                Look(m_Seen.faded);
                return Finish();
        }
        return false;
    }

    SCommentSeen& m_Seen;
};

TEST(DemoComment, EnteringTheCourtyardShowsItsRemarkInThePresetsStyleAndAClickHidesIt) {
    SCommentSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<CommentScript>(seen));
    // The HUD's box: a minor comment with its label, under the counter.
    ASSERT_TRUE(seen.entered.found) << "the HUD's comment box and its label";
    EXPECT_EQ(seen.kind, "Minor");
    EXPECT_TRUE(seen.textLabelIsBoxLabel);
    EXPECT_EQ(seen.box.left, 16);
    EXPECT_EQ(seen.box.top, 52);
    EXPECT_EQ(seen.box.right, 346);
    EXPECT_EQ(seen.box.bottom, 100);
    // On entering: the courtyard's remark, shown for four seconds, in the
    // preset's font and gold; the box kept its label's own style.
    EXPECT_TRUE(seen.entered.shown);
    EXPECT_TRUE(seen.entered.visible);
    EXPECT_TRUE(seen.entered.listening) << "\"Hide on Gesture\": it listens while shown";
    EXPECT_GT(seen.entered.remaining, 3.5f);
    EXPECT_LE(seen.entered.remaining, 4.0f);
    EXPECT_FLOAT_EQ(seen.entered.alpha, 1.0f);
    EXPECT_EQ(seen.entered.caption, "COURTYARD_COMMENT");
    EXPECT_EQ(seen.entered.text, "Is anyone home?") << "the dictionary's text";
    EXPECT_EQ(seen.entered.font, "caption") << "the \"Courtyard\" preset's font";
    EXPECT_EQ(seen.entered.lines, 1u) << "the remark fits the box on one line";
    EXPECT_TRUE(SameColour(seen.entered.colour, kCommentGold))
        << seen.entered.colour.r << " " << seen.entered.colour.g << " " << seen.entered.colour.b;
    ASSERT_TRUE(seen.state.found) << "the box's state fields";
    EXPECT_EQ(seen.state.defaultFont, "list") << "the label's own font, kept for the next remark";
    EXPECT_TRUE(SameColour(seen.state.defaultColour, kCommentPale)) << "and its own colour";
    EXPECT_FALSE(seen.state.firstLoad) << "captured at the first show";
    // Drawn: the box's night blue over the sky and the gold letters.
    ASSERT_GE(seen.entered.nightBlue, 0) << "the presented frame is read back";
    EXPECT_GT(seen.entered.nightBlue, 330 * 48 / 2) << "the box's body";
    EXPECT_GT(seen.entered.gold, 50) << "the remark's letters";
    // Half a second on, it still shows and counts down.
    EXPECT_TRUE(seen.later.shown);
    EXPECT_NEAR(seen.entered.remaining - seen.later.remaining, kCommentLater * kCommentFrame, 0.1f);
    EXPECT_GT(seen.later.gold, 50);
    // A click in the sky hides it with a fade: no countdown, no listening.
    EXPECT_FALSE(seen.clicked.shown);
    EXPECT_FALSE(seen.clicked.listening);
    EXPECT_FLOAT_EQ(seen.clicked.remaining, 0.0f);
    EXPECT_LT(seen.clicked.alpha, 1.0f) << "fading";
    EXPECT_GT(seen.clicked.alpha, 0.0f) << "not gone at once";
    // After the fade nothing of it is drawn.
    EXPECT_FALSE(seen.faded.shown);
    EXPECT_TRUE(!seen.faded.visible || seen.faded.alpha < 0.02f) << seen.faded.alpha;
    EXPECT_EQ(seen.faded.nightBlue, 0);
    EXPECT_EQ(seen.faded.gold, 0);
}

// --- The label by the pointer ---

// SDL's off-screen video driver tracks no mouse focus, so the desktop
// source never finds the pointer over the window, where a player's pointer
// is while it points at the sign. This source is the desktop one in every
// respect but that answer, which it gives from where SDL's pointer is (the
// warp moves it): inside the window's client area.
class ContextPointerOverWindow : public zk::ILowLevelInputSource {
public:
    explicit ContextPointerOverWindow(std::shared_ptr<zk::ILowLevelInputSource> desktop)
        : m_Desktop(std::move(desktop)) {}

    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput> input) override {
        m_Desktop->SetLowLevelInput(std::move(input));
    }
    int GetDeviceCapabilities() override { return m_Desktop->GetDeviceCapabilities(); }
    void Update() override { m_Desktop->Update(); }
    void SetCursorPosition(const zk::vec2& position) override { m_Desktop->SetCursorPosition(position); }
    zk::vec2 GetCursorPosition() override { return m_Desktop->GetCursorPosition(); }
    bool ShowVirtualKeyboard(int kind) override { return m_Desktop->ShowVirtualKeyboard(kind); }
    bool ShowVirtualKeyboardForArea(int kind, const zk::SRect2D& windowArea) override {
        return m_Desktop->ShowVirtualKeyboardForArea(kind, windowArea);
    }
    void HideVirtualKeyboard() override { m_Desktop->HideVirtualKeyboard(); }
    bool IsPointInside(const zk::vec2& position) override { return m_Desktop->IsPointInside(position); }
    bool IsPointerInWindow() override { return m_Desktop->IsPointInside(m_Desktop->GetCursorPosition()); }
    zk::vec2 GetScreenSize() override { return m_Desktop->GetScreenSize(); }
    float GetDpi() override { return m_Desktop->GetDpi(); }
    int GetPrimaryInputDevice() override { return m_Desktop->GetPrimaryInputDevice(); }
    void SetGamepadVibration(const zk::SGamepadVibration& vibration) override {
        m_Desktop->SetGamepadVibration(vibration);
    }
    bool RegisterKeys(const std::vector<int>& keys) override { return m_Desktop->RegisterKeys(keys); }

private:
    std::shared_ptr<zk::ILowLevelInputSource> m_Desktop;
};

struct SContextLook {
    bool shown = false;
    bool visible = false;
    std::string caption, text, background;
    zk::color colour{};
    zk::vec2 pointer{}, anchor{};
    float cursorWidth = 0.0f, cursorHeight = 0.0f;
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;  // with the plate's margins
    int plate = -1, letters = -1;
    bool commentShown = false;
};

struct SContextSeen {
    bool gaveUp = false;
    int stage = 0;
    bool labelFound = false;
    std::string labelFont;
    SContextLook sky, far, near, inward, kept, back, away;
    SCommentRect lastRect;
    int awayPlate = -1;
    float remainingOnArrival = -1.0f;
    int passesUntilHidden = -1;
};

// The pointer's steps along the "BACK" sign, each with where the test reads
// the label. A step past the reach puts the label's left place (the place
// left of the pointer before the side is decided) that far from the
// screen's left edge: the reach is how far left of the pointer the label
// begins there, the cursor's half and the label's width, as measured at
// the first step.
struct SContextStep {
    int x;
    bool pastReach;
    SContextLook SContextSeen::*look;
};

const SContextStep kContextSteps[] = {
    {180, false, &SContextSeen::far},   // well inside the screen: left of the pointer
    {60, false, &SContextSeen::near},   // near the left edge: right of it
    {15, true, &SContextSeen::inward},  // re-anchored, and still too close to the edge
    {30, true, &SContextSeen::kept},    // would fit on the left, but moved less than the margin
    {180, false, &SContextSeen::back},  // far again: left of it
};

enum class EContextState { Menu, ToCourtyard, Courtyard, Sky, Steps, Away, Countdown };

class ContextScript : public HostTest::DemoStageScript<EContextState> {
public:
    ContextScript(Application& application, SContextSeen& seen)
        : DemoStageScript(application, kCommentStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = EContextState;

    bool Finish() {
        // The desktop source again, as the application attached it.
        if (std::shared_ptr<zk::IInput> input = zk::GetInput(); input && m_OverWindow)
            input->SetLowLevelInputSource(App().GetInputSource());
        m_OverWindow.reset();
        Close();
        return false;
    }

    // The input reads the pointer through the stand-in from here on.
    void PointerOverWindow() {
        std::shared_ptr<zk::IInput> input = zk::GetInput();
        if (!input || !App().GetInputSource()) return;
        m_OverWindow = std::make_shared<ContextPointerOverWindow>(App().GetInputSource());
        input->SetLowLevelInputSource(m_OverWindow);
    }

    // As a player's mouse moves it: SDL's own pointer, over the window.
    void PointAt(int x, int y) const { SDL_WarpMouseInWindow(SDL_GetWindowFromID(WindowId()), x, y); }

    void Look(SContextLook& look) const {
        std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
        auto label = InHud<zk::CLabelWithBackground>("CursorContextLabel");
        std::shared_ptr<zk::IInput> input = zk::GetInput();
        std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
        if (!hud || !label || !input || !cursor) return;
        look.shown = hud->IsCursorContextTextShown();
        look.visible = label->IsVisible();
        look.caption = label->GetCaption();
        look.text = label->BuildDisplayText();
        look.background = label->GetBackgroundTexture();
        look.colour = label->GetColor();
        // Where the cursor's look puts the text: the pointer less the hot
        // spot plus the hint offset of the cursor shown.
        const zk::SCursorDescription current = cursor->GetCurrentCursor();
        const zk::vec2 hotSpot = current.Name.empty() ? zk::vec2{} : current.HotSpot;
        const zk::vec2 offset = current.Name.empty() ? zk::vec2{} : current.HintContextOffset;
        look.pointer = input->GetPointerPosition();
        look.anchor = look.pointer - hotSpot + offset;
        look.cursorWidth = cursor->GetCursorSize().x;
        look.cursorHeight = cursor->GetCursorSize().y;
        const zk::vec2 margins = label->GetBackgroundOffset();
        const zk::vec2 at = label->LocalToGlobal(zk::vec2{0.0f, 0.0f}, true);
        look.left = at.x;
        look.top = at.y;
        look.width = label->GetWidth() + margins.x;
        look.height = label->GetHeight() + margins.y;
        const SCommentRect rect = GlobalRect(*label, 0.0f, 0.0f);
        look.plate = CountPixels(rect, Plate);
        look.letters = CountPixels(rect, White);
        if (std::shared_ptr<zk::CComment> box = InHud<zk::CComment>("CommentBox")) look.commentShown = box->IsShown();
        if (look.shown) m_Seen.lastRect = rect;
    }

    bool Steps() {
        const size_t count = sizeof(kContextSteps) / sizeof(kContextSteps[0]);
        if (Passes() < 5) return true;
        if (m_Step > 0) Look(m_Seen.*kContextSteps[m_Step - 1].look);
        if (m_Step == count) {
            PointAt(kCommentSkyX, kCommentSkyY);
            Enter(State::Away);
            return true;
        }
        const SContextStep& step = kContextSteps[m_Step];
        const SContextLook& far = m_Seen.far;
        const float reach = far.cursorWidth * 0.5f + far.width - (far.anchor.x - far.pointer.x);
        PointAt(step.pastReach ? int(std::lround(reach)) + step.x : step.x, kContextBackY);
        ++m_Step;
        RestartPasses();
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        if (Current() != State::Menu && Current() != State::ToCourtyard) ++m_SinceArrival;
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (!HostTest::ArrivedAt(project, "Courtyard")) return true;
                if (std::shared_ptr<zk::CComment> box = InHud<zk::CComment>("CommentBox"))
                    m_Seen.remainingOnArrival = box->GetRemainingTime();
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                if (auto label = InHud<zk::CLabel>("CursorContextLabel")) {
                    m_Seen.labelFound = true;
                    m_Seen.labelFont = label->GetFont();
                }
                PointerOverWindow();
                PointAt(kCommentSkyX, kCommentSkyY);
                Enter(State::Sky);
                return true;
            case State::Sky:
                if (Passes() < 5) return true;
                Look(m_Seen.sky);
                Enter(State::Steps);
                return true;
            case State::Steps:
                return Steps();
            case State::Away:
                if (Passes() < 5) return true;
                Look(m_Seen.away);
                m_Seen.awayPlate = CountPixels(m_Seen.lastRect, Plate);
                Enter(State::Countdown);
                return true;
            case State::Countdown: {
                // The remark left alone goes when its time is up.
                std::shared_ptr<zk::CComment> box = InHud<zk::CComment>("CommentBox");
                if (!box) return Finish();
                if (!box->IsShown()) {
                    m_Seen.passesUntilHidden = m_SinceArrival;
                    return Finish();
                }
                return true;
            }
        }
        return false;
    }

    SContextSeen& m_Seen;
    size_t m_Step = 0;
    int m_SinceArrival = 0;
    std::shared_ptr<ContextPointerOverWindow> m_OverWindow;
};

// The label's candidate place left of the pointer, before the side is
// decided.
float LeftPlace(const SContextLook& look) { return look.anchor.x - (look.cursorWidth * 0.5f + look.width); }

void ExpectLeftOfPointer(const SContextLook& look, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(look.shown);
    EXPECT_TRUE(look.visible);
    EXPECT_NEAR(look.left + look.width, look.anchor.x - look.cursorWidth * 0.5f, 0.5f)
        << "it ends at the middle of the cursor";
    EXPECT_LT(look.left + look.width, look.pointer.x);
}

void ExpectRightOfPointer(const SContextLook& look, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(look.shown);
    EXPECT_TRUE(look.visible);
    EXPECT_NEAR(look.left, look.anchor.x + look.cursorWidth * 0.5f + kContextGap, 0.5f)
        << "it starts clear of the cursor";
    EXPECT_GT(look.left, look.pointer.x);
}

TEST(DemoComment, TheWayBackIsNamedBesideThePointerWhichFlipsNearTheLeftEdgeAndGoesOnLeaving) {
    SContextSeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<ContextScript>(seen));
    ASSERT_TRUE(seen.labelFound) << "the HUD's cursor-context label";
    EXPECT_EQ(seen.labelFont, "caption");
    // Over the sky nothing is named.
    EXPECT_FALSE(seen.sky.shown);
    EXPECT_FALSE(seen.sky.visible);
    // Over the sign: its text from the dictionary, in white on the plate.
    EXPECT_EQ(seen.far.caption, "CONTEXT_MENU");
    EXPECT_EQ(seen.far.text, "Menu");
    EXPECT_TRUE(SameColour(seen.far.colour, zk::color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(seen.far.background, "context_back.png");
    EXPECT_FLOAT_EQ(seen.far.pointer.x, 180.0f) << "the game saw the pointer where SDL put it";
    EXPECT_FLOAT_EQ(seen.far.pointer.y, float(kContextBackY));
    ExpectLeftOfPointer(seen.far, "far from the edge");
    // Beside the pointer's height: its bottom at the cursor's middle.
    EXPECT_NEAR(seen.far.top + seen.far.height, seen.far.anchor.y + seen.far.cursorHeight * 0.5f, 0.5f);
    EXPECT_GT(seen.far.plate, int(seen.far.width * seen.far.height) / 3) << "the dark plate drawn";
    EXPECT_GT(seen.far.letters, 10) << "the white letters drawn";
    // Near the left edge the left place would overflow: right of the pointer.
    EXPECT_LT(LeftPlace(seen.near), kContextMargin);
    ExpectRightOfPointer(seen.near, "near the edge");
    EXPECT_GT(seen.near.plate, int(seen.near.width * seen.near.height) / 3);
    EXPECT_LT(LeftPlace(seen.inward), kContextMargin);
    ExpectRightOfPointer(seen.inward, "moved inwards, still too close");
    // Moved less than the margin: the label keeps its side although the
    // left place would fit now.
    EXPECT_GE(LeftPlace(seen.kept), kContextMargin);
    EXPECT_LT(std::fabs(LeftPlace(seen.kept) - LeftPlace(seen.inward)), kContextMargin);
    ExpectRightOfPointer(seen.kept, "moved less than the margin");
    ExpectLeftOfPointer(seen.back, "far again");
    // Off the sign it goes, its text cleared, and nothing of it is drawn.
    EXPECT_FALSE(seen.away.shown);
    EXPECT_FALSE(seen.away.visible);
    EXPECT_EQ(seen.away.caption, "");
    EXPECT_EQ(seen.awayPlate, 0);
    // Moving the pointer is no gesture: the remark stayed all along and
    // went when its four seconds were up.
    EXPECT_TRUE(seen.far.commentShown && seen.back.commentShown && seen.away.commentShown);
    ASSERT_GT(seen.remainingOnArrival, 3.9f);
    ASSERT_GT(seen.passesUntilHidden, 0);
    EXPECT_NEAR(float(seen.passesUntilHidden) * kCommentFrame, seen.remainingOnArrival, 0.1f);
}

}  // namespace
}  // namespace democomment

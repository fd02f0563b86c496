// The courtyard's window close-up as a player meets it, in the real
// application beside this program: "PLAY" into the courtyard, where the pale
// house has a small window (a zoom switcher). Under the pointer it shows the
// close-up cursor and its glow fades in. A click opens the close-up: the
// zoom scene (in a 2D scene of its own above the courtyard's) puts the
// window's zoom content into a copy of its "Zoom" frame and plays the
// frame's show scenario, which flies the frame out of the window and grows
// it to full size in the middle of the screen; the open sound plays, the
// courtyard's camera zooms toward the window (which stays where it was on
// the screen), and the frame's background shows the blurred courtyard: the
// blur texture the zoom scene renders. Frames read back show the close-up
// and, around it, the same spots of the courtyard much less sharp than
// before. A click on the close-up itself leaves it open; a click beside it,
// on the background, plays the hide scenario and closes it: the content
// goes back to the scene's cache, the frame copy is gone, the camera is back
// and the courtyard is sharp again. The window opens the close-up a second
// time, and its close button closes it as well.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/GameApp/DemoZoomState.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace demozoom {
namespace {

constexpr int kZoomStepLimit = 400;
// The window on the pale house: a 64 x 80 switcher whose pivot, its middle,
// stands at (840, 330) of the courtyard (the window's pixels 1:1).
constexpr int kZoomWindowX = 840, kZoomWindowY = 330;
// The close-up: 560 x 420 in the middle of the screen, in a frame 20 pixels
// wider on each side; the frame's inner gold line, a spot of the house's
// wall in the close-up, and a spot on the sleeping cat's pale back.
constexpr int kZoomGoldX = 230, kZoomGoldY = 384;
constexpr int kZoomWallX = 252, kZoomWallY = 374;
constexpr int kZoomCatX = 606, kZoomCatY = 486;
// Beside the close-up, on its background (nothing of the HUD there).
constexpr int kZoomBesideX = 950, kZoomBesideY = 600;
// The show and hide scenarios run 0.4 and 0.35 seconds (25 and 22 passes of
// 16 ms); the camera's zoom half a second.
constexpr int kZoomShowPasses = 25, kZoomHidePasses = 22;
constexpr int kZoomSettlePasses = 40;
// The location camera zooms in by the zoom scene's "Max Zoom Percentage".
constexpr float kZoomCameraFactor = 1.3f;
const char kZoomBlurTexture[] = "__ZoomSceneBlurTex0";
const char kZoomInLine[] = "Playing mechanics sound Zoom_in";
const char kZoomOutLine[] = "Playing mechanics sound Zoom_out";
const char kZoomButtonClickLine[] = "Playing mechanics sound Button_Click";
const char kZoomHideLine[] =
    "Calling CZoomScene::Hide directly instead of using HideZoomContent. Please remove this in 1.10.0";
const char kZoomRefusedLine[] = "Try to close zoom during closing zoom";

// Two spots of the courtyard that stay in sight beside the close-up while
// the camera is zoomed toward the window, in the courtyard's own units: the
// door's left edge against the red wall, and a seam of the paving.
struct SZoomSpot {
    float x, y;
};
const SZoomSpot kZoomSpots[] = {{240.0f, 360.0f}, {258.0f, 470.0f}};
constexpr int kZoomSpotCount = 2;
constexpr int kZoomSpotHalf = 10;

float ZoomLuma(uint32_t argb) {
    return 0.299f * float((argb >> 16) & 0xFF) + 0.587f * float((argb >> 8) & 0xFF) + 0.114f * float(argb & 0xFF);
}

bool ZoomNear(uint32_t argb, int r, int g, int b, int tolerance) {
    return std::abs(int((argb >> 16) & 0xFF) - r) <= tolerance && std::abs(int((argb >> 8) & 0xFF) - g) <= tolerance &&
           std::abs(int(argb & 0xFF) - b) <= tolerance;
}

// How much the brightness varies over the square around the spot, as the
// screen shows it through the scene's camera: its variance over its squared
// mean, so that a darker or lighter veil over the spot does not count, only
// how sharp its detail is. -1 when a point falls outside the frame.
double ZoomSpotSharpness(const HostTest::PresentedFrame& frame, zk::CBaseScene2D& scene, const SZoomSpot& spot) {
    double sum = 0.0, squares = 0.0;
    int count = 0;
    for (int dy = -kZoomSpotHalf; dy <= kZoomSpotHalf; ++dy)
        for (int dx = -kZoomSpotHalf; dx <= kZoomSpotHalf; ++dx) {
            const zk::vec2 at = scene.SceneToScreen(zk::vec2{spot.x + float(dx), spot.y + float(dy)});
            const int x = int(std::lround(at.x)), y = int(std::lround(at.y));
            if (!frame.Has(x, y)) return -1.0;
            const double luma = ZoomLuma(frame.At(x, y));
            sum += luma;
            squares += luma * luma;
            ++count;
        }
    const double mean = sum / count;
    if (mean <= 0.0) return -1.0;
    return (squares / count - mean * mean) / (mean * mean);
}

// The courtyard as the frame shows it: the sharpness of the two spots and
// the colours at the close-up's points.
struct SZoomPicture {
    bool read = false;
    double sharpness[kZoomSpotCount] = {-1.0, -1.0};
    uint32_t gold = 0, wall = 0, cat = 0;
};

// The camera of the courtyard's scene.
struct SZoomCamera {
    zk::SViewRect view{};
    zk::vec2 windowOnScreen{-1.0f, -1.0f};
    bool animating = true;
};

// The zoom scene and its content at one moment.
struct SZoomState {
    bool sceneVisible = false;
    bool busy = true;
    bool current = false;  // the scene's current content is the window's close-up
    bool opened = false;   // and it is the opened zoom content of every scene
    bool contentVisible = false;
    bool contentShown = false;
    std::string contentParent;
    std::string frameName;
    std::string frameParent;
    bool frameIsTemplate = true;
    int32_t frameCounter = -1;
    size_t backgrounds = 0;
    std::string backgroundTexture;
    bool backgroundHoldsBlur = false;
    size_t blurSequences = 0;
    bool templateInContainer = false;
};

struct SZoomSeen {
    bool gaveUp = false;
    int stage = 0;
    const zk::TestSupport::LogCapture* log = nullptr;
    // The player opens the close-up once and closes it with its button.
    bool closeButtonOnly = false;
    // The courtyard as entered.
    bool found = false;
    std::string target;
    std::string switcherTexture;
    std::string templateName;
    SZoomState entered;
    SZoomCamera enteredCamera;
    SZoomPicture before;
    // The pointer over the window.
    std::string hoverCursor;
    bool glowMade = false;
    float glowLevel = -1.0f;
    // The first opening.
    int showPasses = -1;
    float midwayScale = -1.0f;
    SZoomState open;
    SZoomCamera openCamera;
    SZoomPicture during;
    size_t openSounds = 0;
    bool openAfterInsideClick = false;
    std::weak_ptr<zk::CZoomFrame> firstFrame;
    // Closed by the click beside it.
    int hidePasses = -1;
    SZoomState closed;
    SZoomCamera closedCamera;
    SZoomPicture after;
    bool firstFrameGone = false;
    size_t closeSounds = 0;
    // The second opening, closed by the close button.
    SZoomState reopened;
    bool closeButtonFound = false;
    SZoomState closedByButton;
    size_t openSoundsAtEnd = 0, closeSoundsAtEnd = 0;
    size_t clickSounds = 0, hides = 0, refusedHides = 0;
    std::vector<std::string> zoomErrors;
};

enum class EZoomState {
    Menu,
    ToCourtyard,
    Courtyard,
    Hover,
    Opening,
    Open,
    InsideClick,
    Closing,
    Closed,
    Reopening,
    Reopened,
    ClosingByButton,
    ClosedByButton
};

class ZoomScript : public HostTest::DemoStageScript<EZoomState> {
public:
    ZoomScript(Application& application, SZoomSeen& seen)
        : DemoStageScript(application, kZoomStepLimit, seen.gaveUp, seen.stage, State::Menu), m_Seen(seen) {}

private:
    using State = EZoomState;

    bool Finish() {
        if (m_Seen.log) {
            const std::vector<zk::TestSupport::CapturedLogEntry> entries = m_Seen.log->Entries();
            for (size_t i = m_LogAtArrival; i < entries.size(); ++i)
                if (entries[i].kind == 'e' && entries[i].function.find("Zoom") != std::string::npos)
                    m_Seen.zoomErrors.push_back(entries[i].function + ": " + entries[i].message);
        }
        Close();
        return false;
    }
    size_t LogCount(const char* line) const { return m_Seen.log ? m_Seen.log->Count(line) : 0; }
    // The same from the arrival in the courtyard on.
    size_t LogCountSinceArrival(const char* line) const {
        if (!m_Seen.log) return 0;
        const std::vector<zk::TestSupport::CapturedLogEntry> entries = m_Seen.log->Entries();
        size_t count = 0;
        for (size_t i = m_LogAtArrival; i < entries.size(); ++i) count += entries[i].message == line;
        return count;
    }

    // The courtyard's scene, zoom scene, switcher and close-up.
    bool Find(const std::shared_ptr<zk::CProject>& project) {
        m_Courtyard = HostTest::InCurrentMap<zk::CBaseScene2D>(project, "CourtyardScene");
        m_Scene = HostTest::InCurrentMap<zk::CZoomScene>(project, "ZoomScene");
        m_Switcher = HostTest::InCurrentMap<zk::CZoomSwitcher>(project, "WindowSwitcher");
        m_Content = HostTest::InCurrentMap<zk::CZoomContent>(project, "WindowCloseUp");
        m_Template = HostTest::InCurrentMap<zk::CZoomFrame>(project, "Zoom_Template");
        return m_Courtyard.lock() && m_Scene.lock() && m_Switcher.lock() && m_Content.lock() && m_Template.lock();
    }

    void ReadState(SZoomState& state) const {
        std::shared_ptr<zk::CZoomScene> scene = m_Scene.lock();
        std::shared_ptr<zk::CZoomContent> content = m_Content.lock();
        std::shared_ptr<zk::CZoomFrame> templ = m_Template.lock();
        if (!scene || !content || !templ) return;
        state.sceneVisible = scene->IsVisible();
        state.busy = scene->IsBusyShowing();
        state.current = scene->GetCurrentContent() == content;
        state.opened = zk::CZoomScene::GetOpenedZoomContent() == content;
        state.contentVisible = content->IsVisible();
        state.contentShown = content->IsShown();
        if (zk::CHierarchyObject* parent = content->GetParentRaw()) state.contentParent = parent->GetName();
        if (std::shared_ptr<zk::CZoomFrame> frame = content->GetZoomFrame()) {
            state.frameName = frame->GetName();
            state.frameIsTemplate = frame == templ;
            if (zk::CHierarchyObject* parent = frame->GetParentRaw()) state.frameParent = parent->GetName();
        }
        state.frameCounter = scene->GetFrameCounter();
        state.backgrounds = scene->GetZoomBackgrounds().size();
        if (!scene->GetZoomBackgrounds().empty())
            if (const std::shared_ptr<zk::CZoomBackground>& background = scene->GetZoomBackgrounds().back()) {
                state.backgroundTexture = background->GetTextureName();
                state.backgroundHoldsBlur = background->GetBlurRenderElement() != nullptr;
            }
        if (zk::CHierarchy* map = scene->GetHierarchyRaw())
            if (std::shared_ptr<zk::CRenderController> controller = map->GetRenderController())
                for (const auto& sequence : controller->GetSequences())
                    if (sequence && sequence->GetName() == zk::CZoomScene::kBlurSequenceName) ++state.blurSequences;
        zk::CHierarchyObject* holder = templ->GetParentRaw();
        state.templateInContainer = holder && holder->GetName() == "TemplateContainer";
    }

    void ReadCamera(SZoomCamera& camera) const {
        std::shared_ptr<zk::CBaseScene2D> courtyard = m_Courtyard.lock();
        if (!courtyard) return;
        camera.view = courtyard->GetViewRect();
        camera.windowOnScreen = courtyard->SceneToScreen(zk::vec2{float(kZoomWindowX), float(kZoomWindowY)});
        camera.animating = courtyard->IsZoomAnimationRunning();
    }

    void ReadPicture(SZoomPicture& picture) const {
        std::shared_ptr<zk::CBaseScene2D> courtyard = m_Courtyard.lock();
        HostTest::PresentedFrame frame;
        if (!courtyard || !HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return;
        picture.read = true;
        for (int i = 0; i < kZoomSpotCount; ++i)
            picture.sharpness[i] = ZoomSpotSharpness(frame, *courtyard, kZoomSpots[i]);
        picture.gold = frame.At(kZoomGoldX, kZoomGoldY);
        picture.wall = frame.At(kZoomWallX, kZoomWallY);
        picture.cat = frame.At(kZoomCatX, kZoomCatY);
    }

    bool IsOpenAndIdle() const { return HostTest::IsZoomOpenAndIdle(m_Scene, m_Content); }
    bool IsClosedAndIdle() const { return HostTest::IsZoomClosedAndIdle(m_Scene); }
    bool CameraSettled() const {
        std::shared_ptr<zk::CBaseScene2D> courtyard = m_Courtyard.lock();
        return courtyard && !courtyard->IsZoomAnimationRunning() && Passes() >= kZoomSettlePasses;
    }

    bool EnterCourtyard(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        if (!Find(project)) return Finish();
        m_Seen.found = true;
        if (m_Seen.log) m_LogAtArrival = m_Seen.log->Size();
        std::shared_ptr<zk::CZoomSwitcher> switcher = m_Switcher.lock();
        if (std::shared_ptr<zk::CZoomContent> target = switcher->GetTarget().lock()) m_Seen.target = target->GetName();
        m_Seen.switcherTexture = switcher->GetTextureName();
        if (std::shared_ptr<zk::CZoomFrame> templ = m_Content.lock()->GetConnectedTemplate())
            m_Seen.templateName = templ->GetName();
        ReadState(m_Seen.entered);
        ReadCamera(m_Seen.enteredCamera);
        ReadPicture(m_Seen.before);
        HostTest::PushMouseMotion(WindowId(), kZoomWindowX, kZoomWindowY, false);
        Enter(State::Hover);
        return true;
    }

    bool Hover() {
        // The glow fades in over a fifth of a second.
        if (Passes() < 20) return true;
        if (std::shared_ptr<zk::ICursor> cursor = zk::GetCursor()) m_Seen.hoverCursor = cursor->GetLayerCursor(3);
        if (std::shared_ptr<zk::CZoomSwitcher> switcher = m_Switcher.lock()) {
            m_Seen.glowMade = switcher->GetGlowImage() != nullptr;
            m_Seen.glowLevel = switcher->GetGlowLevel();
        }
        HostTest::PushLeftClick(WindowId(), kZoomWindowX, kZoomWindowY);
        Enter(State::Opening);
        return true;
    }

    bool Opening() {
        std::shared_ptr<zk::CZoomContent> content = m_Content.lock();
        if (Passes() == kZoomShowPasses / 2 && content)
            if (auto root = zk::rtti_pointer_cast<zk::CHierarchyObject2D>(
                    content->GetParentRaw() ? content->GetParentRaw()->GetSelf() : nullptr))
                m_Seen.midwayScale = root->GetScale().x;
        if (!IsOpenAndIdle()) return true;
        m_Seen.showPasses = Passes();
        if (content) m_Seen.firstFrame = content->GetZoomFrame();
        Enter(m_Seen.closeButtonOnly ? State::Reopened : State::Open);
        return true;
    }

    bool Open() {
        if (!CameraSettled()) return true;
        ReadState(m_Seen.open);
        ReadCamera(m_Seen.openCamera);
        ReadPicture(m_Seen.during);
        m_Seen.openSounds = LogCount(kZoomInLine);
        // A click on the close-up itself: the cat.
        HostTest::PushLeftClick(WindowId(), kZoomCatX, kZoomCatY);
        Enter(State::InsideClick);
        return true;
    }

    bool InsideClick() {
        if (Passes() < 15) return true;
        m_Seen.openAfterInsideClick = IsOpenAndIdle();
        HostTest::PushLeftClick(WindowId(), kZoomBesideX, kZoomBesideY);
        Enter(State::Closing);
        return true;
    }

    bool Closing() {
        if (!IsClosedAndIdle()) return true;
        m_Seen.hidePasses = Passes();
        Enter(State::Closed);
        return true;
    }

    bool Closed() {
        if (!CameraSettled()) return true;
        ReadState(m_Seen.closed);
        ReadCamera(m_Seen.closedCamera);
        ReadPicture(m_Seen.after);
        m_Seen.firstFrameGone = m_Seen.firstFrame.expired();
        m_Seen.closeSounds = LogCount(kZoomOutLine);
        HostTest::PushLeftClick(WindowId(), kZoomWindowX, kZoomWindowY);
        Enter(State::Reopening);
        return true;
    }

    bool Reopened() {
        if (Passes() < 10) return true;
        ReadState(m_Seen.reopened);
        std::shared_ptr<zk::CZoomContent> content = m_Content.lock();
        std::vector<std::shared_ptr<zk::CZoomCloseButton>> buttons;
        if (std::shared_ptr<zk::CZoomFrame> frame = content ? content->GetZoomFrame() : nullptr)
            frame->CollectDescendants(buttons);
        if (buttons.size() != 1) return Finish();
        m_Seen.closeButtonFound = true;
        const std::shared_ptr<zk::CZoomCloseButton>& button = buttons.front();
        const zk::vec2 middle = button->LocalToGlobal(zk::vec2{button->GetWidth() / 2, button->GetHeight() / 2}, true);
        HostTest::PushLeftClick(WindowId(), int(middle.x), int(middle.y));
        Enter(State::ClosingByButton);
        return true;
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
                return EnterCourtyard(project);
            case State::Hover:
                return Hover();
            case State::Opening:
                return Opening();
            case State::Open:
                return Open();
            case State::InsideClick:
                return InsideClick();
            case State::Closing:
                return Closing();
            case State::Closed:
                return Closed();
            case State::Reopening:
                if (IsOpenAndIdle()) Enter(State::Reopened);
                return true;
            case State::Reopened:
                return Reopened();
            case State::ClosingByButton:
                if (IsClosedAndIdle()) Enter(State::ClosedByButton);
                return true;
            case State::ClosedByButton:
                if (!CameraSettled()) return true;
                ReadState(m_Seen.closedByButton);
                m_Seen.openSoundsAtEnd = LogCount(kZoomInLine);
                m_Seen.closeSoundsAtEnd = LogCount(kZoomOutLine);
                m_Seen.clickSounds = LogCountSinceArrival(kZoomButtonClickLine);
                m_Seen.hides = LogCount(kZoomHideLine);
                m_Seen.refusedHides = LogCount(kZoomRefusedLine);
                return Finish();
        }
        return false;
    }

    SZoomSeen& m_Seen;
    std::weak_ptr<zk::CBaseScene2D> m_Courtyard;
    std::weak_ptr<zk::CZoomScene> m_Scene;
    std::weak_ptr<zk::CZoomSwitcher> m_Switcher;
    std::weak_ptr<zk::CZoomContent> m_Content;
    std::weak_ptr<zk::CZoomFrame> m_Template;
    // The log's length when the courtyard was entered.
    size_t m_LogAtArrival = 0;
};

void ExpectClosed(const SZoomState& state, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(state.sceneVisible) << "the zoom scene hides when its last zoom has closed";
    EXPECT_FALSE(state.busy);
    EXPECT_FALSE(state.current);
    EXPECT_FALSE(state.opened);
    EXPECT_FALSE(state.contentVisible);
    EXPECT_EQ(state.contentParent, "ZoomsCache") << "a closed content rests in the scene's cache node";
    EXPECT_EQ(state.frameName, "") << "and has no frame";
    EXPECT_EQ(state.frameCounter, 0);
    EXPECT_EQ(state.backgrounds, size_t(0));
    EXPECT_EQ(state.blurSequences, size_t(0)) << "the blur's render sequences are removed with the last zoom";
    EXPECT_TRUE(state.templateInContainer);
}

void ExpectOpen(const SZoomState& state, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(state.sceneVisible);
    EXPECT_FALSE(state.busy) << "the show scenario has ended";
    EXPECT_TRUE(state.current) << "the zoom scene's current content is the window's close-up";
    EXPECT_TRUE(state.opened) << "and every query of the open zoom answers it";
    EXPECT_TRUE(state.contentVisible);
    EXPECT_TRUE(state.contentShown);
    EXPECT_EQ(state.contentParent, "ZoomRoot") << "the content lies under its frame's zoom root";
    EXPECT_EQ(state.frameName, "Zoom_Template_0") << "a copy of the template, named with the frame counter";
    EXPECT_FALSE(state.frameIsTemplate);
    EXPECT_EQ(state.frameParent, "ZoomsDisplay") << "shown under the scene's display node";
    EXPECT_EQ(state.frameCounter, 1);
    EXPECT_TRUE(state.templateInContainer) << "the template itself stays where it is";
    EXPECT_EQ(state.backgrounds, size_t(1));
    EXPECT_EQ(state.backgroundTexture, kZoomBlurTexture) << "the frame's background shows the blurred courtyard";
    EXPECT_TRUE(state.backgroundHoldsBlur);
    EXPECT_EQ(state.blurSequences, size_t(2)) << "the blur and the picture composed over it";
}

void ExpectCameraHome(const SZoomCamera& camera, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(camera.animating);
    EXPECT_NEAR(camera.view.Left, 0.0f, 0.5f);
    EXPECT_NEAR(camera.view.Top, 0.0f, 0.5f);
    EXPECT_NEAR(camera.view.Right, 1024.0f, 0.5f);
    EXPECT_NEAR(camera.view.Bottom, 768.0f, 0.5f);
}

TEST(DemoZoom, TheWindowOpensItsCloseUpOverTheBlurredCourtyardAndABackgroundClickOrTheCloseButtonClosesIt) {
    zk::TestSupport::LogCapture log;
    SZoomSeen seen;
    seen.log = &log;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<ZoomScript>(seen));
    ASSERT_TRUE(seen.found) << "the courtyard's zoom scene, window switcher, close-up and frame template";
    EXPECT_EQ(seen.target, "WindowCloseUp");
    EXPECT_EQ(seen.switcherTexture, "window.png");
    EXPECT_EQ(seen.templateName, "Zoom_Template") << "the content's \"Zoom\" template descriptor names the frame";
    // As entered nothing is open and the camera shows the whole courtyard.
    ExpectClosed(seen.entered, "as entered");
    EXPECT_FALSE(seen.entered.contentShown) << "never shown yet";
    ExpectCameraHome(seen.enteredCamera, "as entered");
    ASSERT_TRUE(seen.before.read) << "the presented frame is read back";
    for (double sharpness : seen.before.sharpness) EXPECT_GT(sharpness, 0.0);

    // Under the pointer the window shows the close-up cursor and its glow.
    EXPECT_EQ(seen.hoverCursor, zk::GetCursorTypeName(7));
    EXPECT_TRUE(seen.glowMade);
    EXPECT_FLOAT_EQ(seen.glowLevel, 1.0f) << "faded in";

    // The click: the show scenario grows the frame out of the window.
    EXPECT_GE(seen.showPasses, kZoomShowPasses - 3) << "the show takes its scenario's time";
    EXPECT_LE(seen.showPasses, kZoomShowPasses + 10);
    EXPECT_GT(seen.midwayScale, 0.1f) << "half-way the frame is growing";
    EXPECT_LT(seen.midwayScale, 0.9f);
    ExpectOpen(seen.open, "open");
    EXPECT_EQ(seen.openSounds, size_t(1)) << "the open sound played";
    // The camera zoomed toward the window, which kept its place on screen.
    EXPECT_FALSE(seen.openCamera.animating);
    EXPECT_NEAR(seen.openCamera.view.Right - seen.openCamera.view.Left, 1024.0f / kZoomCameraFactor, 2.0f);
    EXPECT_NEAR(seen.openCamera.view.Bottom - seen.openCamera.view.Top, 768.0f / kZoomCameraFactor, 2.0f);
    EXPECT_NEAR(seen.openCamera.windowOnScreen.x, float(kZoomWindowX), 3.0f);
    EXPECT_NEAR(seen.openCamera.windowOnScreen.y, float(kZoomWindowY), 3.0f);
    // Drawn: the frame's gold line and the close-up's wall and cat, and
    // around them the same spots of the courtyard, blurred.
    ASSERT_TRUE(seen.during.read);
    EXPECT_TRUE(ZoomNear(seen.during.gold, 226, 176, 44, 16)) << std::hex << seen.during.gold;
    EXPECT_TRUE(ZoomNear(seen.during.wall, 196, 186, 160, 12)) << std::hex << seen.during.wall;
    EXPECT_TRUE(ZoomNear(seen.during.cat, 170, 170, 176, 16)) << std::hex << seen.during.cat;
    for (int i = 0; i < kZoomSpotCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(seen.during.sharpness[i], 0.0);
        EXPECT_LT(seen.during.sharpness[i], 0.5 * seen.before.sharpness[i])
            << seen.during.sharpness[i] << " against " << seen.before.sharpness[i];
    }
    EXPECT_TRUE(seen.openAfterInsideClick) << "a click on the close-up itself leaves it open";

    // The click beside it: the hide scenario, then everything as before.
    EXPECT_GE(seen.hidePasses, kZoomHidePasses - 3) << "the hide takes its scenario's time";
    EXPECT_LE(seen.hidePasses, kZoomHidePasses + 10);
    ExpectClosed(seen.closed, "closed by the background");
    EXPECT_TRUE(seen.closed.contentShown) << "shown once, for good";
    EXPECT_TRUE(seen.firstFrameGone) << "the frame's copy is destroyed";
    EXPECT_EQ(seen.closeSounds, size_t(1)) << "the close sound played";
    ExpectCameraHome(seen.closedCamera, "closed");
    ASSERT_TRUE(seen.after.read);
    for (int i = 0; i < kZoomSpotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(seen.after.sharpness[i], seen.before.sharpness[i], 0.1 * seen.before.sharpness[i]) << "sharp again";
    }
    EXPECT_FALSE(ZoomNear(seen.after.wall, 196, 186, 160, 12)) << "the close-up is no longer drawn";

    // Opened again, the close button closes it too.
    ExpectOpen(seen.reopened, "opened again");
    ASSERT_TRUE(seen.closeButtonFound) << "the frame's copy holds one close button";
    ExpectClosed(seen.closedByButton, "closed by the close button");
    EXPECT_EQ(seen.openSoundsAtEnd, size_t(2));
    EXPECT_EQ(seen.closeSoundsAtEnd, size_t(2));
    EXPECT_EQ(seen.zoomErrors, std::vector<std::string>()) << "nothing of the zooms logged an error in the courtyard";
}

// The close button's own test: one click, one close. The button (an image
// button) also takes the mouse's press as its press gesture, whose end
// clicks it once more; that second click must not ask the closing zoom to
// close again.
TEST(DemoZoom, OneClickOnTheCloseButtonClosesTheCloseUpOnce) {
    zk::TestSupport::LogCapture log;
    SZoomSeen seen;
    seen.log = &log;
    seen.closeButtonOnly = true;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<ZoomScript>(seen));
    ASSERT_TRUE(seen.found);
    ExpectOpen(seen.reopened, "open");
    ASSERT_TRUE(seen.closeButtonFound);
    ExpectClosed(seen.closedByButton, "closed by the close button");
    EXPECT_EQ(seen.openSoundsAtEnd, size_t(1));
    EXPECT_EQ(seen.closeSoundsAtEnd, size_t(1));
    EXPECT_EQ(seen.hides, size_t(1)) << "the zoom scene was asked to close once";
    EXPECT_EQ(seen.refusedHides, size_t(0)) << "no second close reached the closing zoom";
    EXPECT_EQ(seen.clickSounds, size_t(1)) << "one click sound in the courtyard";
    EXPECT_EQ(seen.zoomErrors, std::vector<std::string>());
}

}  // namespace
}  // namespace demozoom

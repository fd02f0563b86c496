#pragma once
// The played game of the zoom background and close button tests: real map
// files through the real project, its input queue (mouse and touch) and
// cursor, on a design screen of 1024 x 768. Its location "Zoomed"
// (zoomed.morlmap) holds three 2D scenes, drawn and hit in this order:
//   "Location" the location (empty);
//   "Zooms"    the zoom scene "ZoomScene" with its background node
//              "Waiting", display node "Display" and cache node "Cache"; the
//              template frame "ZoomFrame" under the hidden "Templates",
//              cloned for each content, holding the background "FrameBg"
//              (0, 0, 1024 x 640), the zoom root "FrameRoot" and the close
//              button "CloseButton" (80 x 80 centred on (960, 60), with its
//              pictures "Out", "Over" and "Press"); the descriptor
//              "Zoom Templates_Zoom"; the content "Drawer" in the cache node
//              with the item object "StatueObject" of the static item
//              "Statue" in it. The designers gave the background and the
//              button an "OnClick" action that logs "<name> clicked" and
//              connected their "OnMouseLeftClick" to the scenario
//              "<name>Run"'s "Play";
//   "Tray"     what the player drags into the zoom, along the bottom: the
//              open bar "Inventory" whose slot "SlotA" holds the collectable
//              "Key" (with an inventory), the item box "GemBox" holding the
//              static "Gem", the item object "VaseObject" of the static
//              "Vase", the item owner "RingHome" holding the widget of the
//              second-generation item "Ring", the plain draggable "Handle";
//              and "LooseBg", a zoom background outside any zoom scene.
// The frame has no show or hide scenario, so a show or a hide ends at
// once. The project's tap settings, when asked for, have "3DTouch start
// force" 0.3 and "3DTouch invoke force" 0.8, and their "3DTouch Scenario"
// the project's panel "PressFeedback" with the scenario "PressPlay" (one
// second long).

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CImageButton;
class CInventory;
class CItem;
class CItemBox;
class CItemObject;
class CItemV2Widget;
class CLowLevelInput;
class CScenario;
class CZoomBackground;
class CZoomCloseButton;
class CZoomContent;
class CZoomScene;
}  // namespace zk

namespace zwidgettest {

inline constexpr double kZWidgetFrame = 0.05;
inline constexpr float kZWidgetStartForce = 0.3f;
inline constexpr float kZWidgetInvokeForce = 0.8f;
// The centres of the placed objects on the screen, and points over nothing
// but the open zoom's background.
inline const zk::vec2 kZWidgetButtonAt{960.0f, 60.0f};
inline const zk::vec2 kZWidgetBackgroundAt{500.0f, 600.0f};
inline const zk::vec2 kZWidgetBackgroundFarAt{700.0f, 620.0f};
inline const zk::vec2 kZWidgetLooseAt{990.0f, 600.0f};
inline const zk::vec2 kZWidgetSlotAt{60.0f, 718.0f};
inline const zk::vec2 kZWidgetGemBoxAt{600.0f, 718.0f};
inline const zk::vec2 kZWidgetVaseAt{720.0f, 718.0f};
inline const zk::vec2 kZWidgetRingAt{840.0f, 718.0f};
inline const zk::vec2 kZWidgetHandleAt{960.0f, 718.0f};

enum class ZWidgetTaps {
    None,          // the project has no tap settings
    NoScenario,    // tap settings without a "3DTouch Scenario"
    WithScenario,  // tap settings with the feedback scenario
};

struct ZWidgetOptions {
    bool inventory = true;
    ZWidgetTaps taps = ZWidgetTaps::WithScenario;
    // The dots per inch of the input source (the device's DPI).
    float dpi = 96.0f;
    // "Item drag time over ZS to open" of the inventory.
    float dwell = 0.5f;
};

// The input source of the game, with the device's DPI.
class ZWidgetPointerSource : public ZarnelTest::PointerInputSource {
public:
    explicit ZWidgetPointerSource(float dpi);
    float GetDpi() override { return m_Dpi; }

private:
    float m_Dpi;
};

class ZWidgetGame : public projecttest::MapGame {
public:
    explicit ZWidgetGame(const ZWidgetOptions& options = {});
    ~ZWidgetGame();

    // The game entered and the zoom opened, its scene's "OnHide" heard.
    ::testing::AssertionResult ready = ::testing::AssertionFailure();

    std::shared_ptr<zk::CZoomScene> Scene() const;
    std::shared_ptr<zk::CZoomContent> Drawer() const;
    // Shows the drawer as a zoom switcher does (no source) and lets a frame
    // pass.
    ::testing::AssertionResult OpenDrawer();
    // The drawer is the scene's open zoom.
    bool IsOpen() const;
    // How many times the zoom scene fired "OnHide" (one per close).
    int Closes() const;
    // The open frame instance's background and close button; the
    // template's; the background outside any zoom scene.
    std::shared_ptr<zk::CZoomBackground> Background() const;
    std::shared_ptr<zk::CZoomCloseButton> Button() const;
    std::shared_ptr<zk::CZoomBackground> TemplateBackground() const;
    std::shared_ptr<zk::CZoomCloseButton> TemplateButton() const;
    std::shared_ptr<zk::CZoomBackground> Loose() const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return In<T>(name);
    }

    // Frames of the step, each updated and drawn.
    void Step(int count = 1, double step = kZWidgetFrame);
    // The pointer: moves, presses and releases, a frame after each.
    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at);
    void MouseUp(const zk::vec2& at);
    void MouseClick(const zk::vec2& at);
    // Press at from, move in steps past the drag threshold to to; a pause
    // before the release keeps it a drag.
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    // One finger: down, moves, up, each with its force, a frame after each.
    void TouchDown(const zk::vec2& at, float force = 0.0f);
    void TouchMove(const zk::vec2& at, float force = 0.0f);
    void TouchUp(const zk::vec2& at);
    // Down at from, even steps to to, released unless asked not to.
    void TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release = true, float force = 0.0f);
    void Tap(const zk::vec2& at);

    // Where the pointer goes so that the point the input hit-tests for a
    // dragged object lies on the target: the inventory's pointer offset, and
    // an item widget's drag offset less its hot spot.
    zk::vec2 ItemAim(const zk::vec2& target) const;
    zk::vec2 RingAim(const zk::vec2& target) const;

    // The feedback clones under the widget (children named "PressFeedback").
    static int FeedbackClones(const zk::CHierarchyObject& widget);
    // The dwell timer of the button ("Timers_ItemDrag").
    static bool HasDwellTimer(const zk::CHierarchyObject& button);
    // The time of the widget's feedback scenario (-1 without one).
    static float FeedbackTime(const zk::CHierarchyObject& widget);

    ZWidgetOptions options;
    zk::TestSupport::LogCapture log;
    std::shared_ptr<ZWidgetPointerSource> source;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CItem> key, statue, gem, vase;
    std::shared_ptr<zk::CItemV2Widget> ring;

private:
    bool Stock();
    zk::CLowLevelInput& Low() const;

    projecttest::TriggerLog m_Heard;
};

}  // namespace zwidgettest

#pragma once
// The map of the item widget's gesture tests: a location written by the
// engine's writer into a temporary game folder and played through the real
// project, its input queue (mouse and touch), cursor service and HUD.
//
// The scene "GrabScene" (1024 x 768, shown whole) holds the HUD, the item
// definitions "KeyDef" (item "Key") and "FlatDef" (item "Flat", with "No
// Drop Animation"), both drawn from key.png; the owners (recording owners,
// 100 x 100, centred on the points below) "Home" (holds Key), "FlatHome"
// (holds Flat) and the empty "Spare"; the item inventory "Bag" with its
// empty slot "BagSlot", the one slot its layout lists; the active elements "Door" (its item use shows the
// door: a game-progression action) and "Bench" (its item use only logs);
// the item box "Box" and the zoom switcher "Switcher". The items settings
// "Settings" are laid in when the options ask for them.
//
// Points are given in the scene's units (the scene's view stretched over
// the 1280 x 768 screen); the input helpers take them there and send the
// pointer to the matching screen point.
//
// The recording owners write what the widget tells them into the journal,
// as "<owner> <call> [arguments] @<frame>", the frame being the number of
// frames the game has played; the good uses the event reporter hears are
// kept as "<item>|<hierarchy>|<value>".

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GoodUseRecorder.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/EventReporter.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CItemV2Instance;
class CNonWideScene2D;
class CItemV2Inventory;
class CItemV2Widget;
class CItemsSettings;

// An item owner that writes the widget's notifications into the game's
// journal, then runs the owner's own handling.
class CGrabProbeOwner : public CItemV2Owner {
    ZK_RTTI_CLASS(CGrabProbeOwner)

public:
    CGrabProbeOwner() noexcept = default;

    void OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) override;
    void OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) override;

private:
    void Note(const std::string& line);
};

}  // namespace zk

namespace grabtest {

using GrabLines = std::vector<std::string>;

inline constexpr double kGrabFrame = 0.05;
inline constexpr float kGrabSide = 100.0f;
// The centres of the placed objects, and two points over nothing.
inline const zk::vec2 kGrabHomeAt{150.0f, 150.0f};
inline const zk::vec2 kGrabSpareAt{400.0f, 150.0f};
inline const zk::vec2 kGrabBenchAt{650.0f, 150.0f};
inline const zk::vec2 kGrabSwitcherAt{850.0f, 150.0f};
inline const zk::vec2 kGrabFlatHomeAt{150.0f, 400.0f};
inline const zk::vec2 kGrabDoorAt{400.0f, 400.0f};
inline const zk::vec2 kGrabBoxAt{650.0f, 400.0f};
inline const zk::vec2 kGrabBagSlotAt{640.0f, 660.0f};
// The bag spans (560, 580) to (1000, 740); this point lies on it beside the
// slot.
inline const zk::vec2 kGrabBagFreeAt{900.0f, 660.0f};
inline const zk::vec2 kGrabEmptyAt{300.0f, 650.0f};
inline const zk::vec2 kGrabEmptyFarAt{850.0f, 420.0f};

struct GrabOptions {
    // Lay "Settings" in, with its "Dragged item highlight over AE".
    bool settings = false;
    bool highlightOverAE = true;
};

class GrabGame : public projecttest::MapGame {
public:
    explicit GrabGame(const GrabOptions& options = {});
    ~GrabGame();

    bool Ready() const { return m_Ready; }
    // Frames of the step (kGrabFrame by default), counted.
    void Step(int count = 1, double step = kGrabFrame);
    int Frame() const;

    // A point of the scene on the screen, and back.
    zk::vec2 Screen(const zk::vec2& scenePoint) const;
    zk::vec2 Scene(const zk::vec2& screenPoint) const;

    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at, int button = 0);
    void MouseUp(const zk::vec2& at, int button = 0);
    // Move, press and release, a frame after each.
    void MouseClick(const zk::vec2& at, int button = 0);
    // Press at from, move in steps past the drag threshold to to, release
    // there unless asked not to.
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    // The release of a mouse drag (after the input's quick-drag time).
    void MouseDragRelease(const zk::vec2& at);
    void TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void TouchTap(const zk::vec2& at);

    // Where the pointer goes (a scene point) so that the dragged widget's
    // pivot, which the input hit-tests for the drop, lies on the point (the
    // drag offset and the hot spot taken off).
    zk::vec2 DragAim(const zk::vec2& at) const;
    // The same for a mouse grab (the hot spot only).
    zk::vec2 GrabAim(const zk::vec2& at) const;

    // Long frames until neither item widget flies (false when one still
    // does): the owners' flights are slow.
    bool SettleFlights(int maxFrames = 400);
    // The journal since the last call.
    GrabLines TakeJournal();
    // The journal's lines of one owner since the last call, without the
    // frame stamp.
    static GrabLines Calls(const GrabLines& journal, const std::string& owner);

    // The widget's pivot on the screen, and the two corners of its frame.
    static zk::vec2 PivotOf(zk::CWidget& widget);
    static zk::vec2 NearCorner(zk::CWidget& widget);
    static zk::vec2 FarCorner(zk::CWidget& widget);

    std::shared_ptr<zk::CNonWideScene2D> scene;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<projecttest::CGoodUseRecorder> reporter;
    std::shared_ptr<zk::CGrabProbeOwner> home, spare, flatHome, bagSlot;
    std::shared_ptr<zk::CItemV2Inventory> bag;
    std::shared_ptr<zk::CWidget> door, bench, box, switcher;
    std::shared_ptr<zk::CItemsSettings> settings;
    std::shared_ptr<zk::CItemV2Instance> key, flat;
    std::shared_ptr<zk::CItemV2Widget> keyWidget, flatWidget;

private:
    bool Stock();

    std::shared_ptr<zk::IEventReporter> m_PreviousReporter;
    bool m_Ready = false;
};

}  // namespace grabtest

#pragma once
// The scroller tests' game: a played map of the real project (native
// resolution 1280 x 768, the wide scene's zooming rectangle (0, 0) to
// (1280, 768)) with the pointer through the real input queue. The map
// holds the wide scene "Level1Scene" with the scroller "Scroller" (2560 x
// 1536 at (0, 0)), its child "Marker" (40 x 40 at (1500, 600)), the
// inventory bar "Inventory" (1024 x 100 at (0, 668)), the action "Centre"
// (its "Target Scroller" the scroller) and, after it, the wide scene "HudScene"
// with the HUD and its drag widget "HudButton" (100 x 60 at (900, 20); it
// takes drags, so the input names it with them). The
// scroller's "OnScrollFinished" actions log "scroll finished"; the
// action's "On Finished Actions" log "centring done".

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/PointClick/SceneScroller.h"
#include "Core/Source/GameObjects/PointClick/SetSceneScrollerAction.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace scrollertest {

inline constexpr double kScrollerFrame = 0.05;
// The scroller's bounds: a 2560 x 1536 scroller over the 1280 x 768
// zooming rectangle moves between these corners, and a multiplier of 2
// moves it one unit per pointer unit.
inline constexpr zk::vec2 kScrollerLeast{-1280, -768};
// Where centring on "Marker" puts the scroller: the marker at the middle
// of the 1280 x 768 screen.
inline constexpr zk::vec2 kMarkerCentred{640 - 1500, 384 - 600};

struct SScrollerLayout {
    // Fields of the scroller and of the action, by name, as text.
    std::map<std::string, std::string> scroller;
    std::map<std::string, std::string> action;
    bool markerIsTarget = false;
    // The action centres on the HUD button instead of the scroller's
    // default.
    bool actionOnWidget = false;
    // A zooming rectangle "ZoomArea" in the scene: its position and size
    // (made when withZoomArea is set); BindZoomArea binds it to the scene.
    bool withZoomArea = false;
    zk::vec2 zoomAt{};
    zk::vec2 zoomSize{};
};

class ScrollerGame : public projecttest::MapGame {
public:
    explicit ScrollerGame(const SScrollerLayout& layout = {});
    ~ScrollerGame();

    std::shared_ptr<zk::CSceneScroller> Scroller() const { return In<zk::CSceneScroller>("Scroller"); }
    std::shared_ptr<zk::CSetSceneScrollerAction> Action() const { return In<zk::CSetSceneScrollerAction>("Centre"); }
    void BindZoomArea();
    zk::vec2 At() const;
    // A mouse drag with the left button: down at from, then the moves of
    // the drag path to to, a frame each, and up at to; release false keeps
    // the button down.
    void Drag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void Release(const zk::vec2& at);
    // Frames until the scroller stops moving (at most limit).
    void Settle(int limit = 200);
    // Listens to the scroller's "OnScrollFinished" into finished.
    bool HearTheEnd();

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
    projecttest::TriggerLog finished;
};

}  // namespace scrollertest

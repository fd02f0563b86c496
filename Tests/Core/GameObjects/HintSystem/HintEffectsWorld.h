#pragma once
// The hint effects' game: the kit's real project (Room and Hall, the
// standard HUD) whose room map holds a hint system, the effect templates
// a designer sets up for it and the objects hints point at, written by the
// engine's writer and loaded through the real file system. The tests drive
// the hint system's effects directly with hand-made hint records.
//
// room.morlmap:
//   HintSystem            the CHintSystem (map root): its scenario fields on
//                         the templates below, "Floating Hint Effect" as the
//                         options ask, speed 100, min time 1
//   RoomScene             1024 x 768 shown; a zone of 2048 x 1536 (set at
//                         the start) with a maximum zoom of 2, so its view
//                         (1024 x 768 at the origin) can pan
//     Templates           the effects' templates:
//       <S>Scenario       a CScenarioEx per scenario field ("AE", "Item",
//                         "ItemInv", "HO", "HOSwitcher", "MGSwitcher",
//                         "Location", "FlyTo", "Zoom", "Glimmer"), its panel
//                         "<S>ScenarioFx" (40 x 40, "fx.png") moved by the
//                         track "<S>ScenarioMove" from (0, 0) at 0 s to
//                         (0, 0) at 1 s ("Location" draws "location_fx.png")
//       PlainScenario     the same as a CScenario (no "Ex")
//       FlatScenario      a CScenarioEx whose keys both sit at 0 s
//       Sparkles          a particle effect playing "sparkles.2dpart"
//       <F>Flight         a CMultiFlight per flight field ("AE", "Item",
//                         "ItemInv", "HOItem", "HOSwitcher", "MGSwitcher",
//                         "Location", "Zoom", "CloseZoom", "SwitchBack");
//                         LocationFlight and ZoomFlight hold the reference
//                         icon panel "<F>FlightIcon"
//     HintStart           the start marker (50, 700)
//     Door                active element (800, 200) 100 x 100, "GPAction
//                         Hint" "Open the door", "Hint text on switcher"
//                         "Behind the door"
//     FarDoor             active element (1800, 1200) 100 x 100, beyond the
//                         view
//     Coin                item object (300, 300) 50 x 50, "Pick Up Hint"
//                         "Take the coin", "Hint text on switcher" "A coin"
//     LampObject          item object (200, 500) of the item Lamp
//     Slot                an inventory slot (600, 650) 64 x 64 holding Rope
//     Vase                HO item (400, 100) 60 x 60, hint offset (10, 20)
//     Hunt                HO instance, "Hint text on switcher" "Find the vase"
//     Played              HO instance played through its shown HO minigame
//                         Replacement (a CHeHoGame)
//     ToHall              location switcher (0, 300) 80 x 120, "Hint Image"
//                         "hall_hint.png", "Cursor Context Text" "Go to the
//                         hall"; ToCellar (0, 500) without a hint image
//     ToHO, ToGame        HO and minigame switchers (900, 400), (900, 550)
//     Closeup             zoom switcher (500, 400) 80 x 80, "Hint Image"
//                         "closeup_hint.png"
//     Back                back switcher (480, 0) 64 x 48
//     Remark              the "Minor" comment with its label RemarkText
//     Lamp, Rope          items (Lamp: item object LampObject; Rope: owner
//                         slot Slot)
//     Puzzle              the kit's test minigame, recording "OnShowHint"
//     Gem                 item-v2 entry shown by GemWidget (650, 300) 50 x 50,
//                         held by GemOwner (a CHeOwner); Pebble: an entry
//                         without widget
//     Hook                a CHeHook
//     Probe               a CHeProbe (1800, 200) 40 x 40; LostProbe, one
//                         outside every scene (under the map's root)
//     Pad                 (gamepad worlds only) the project's gamepad input
//     Zooms, Lens         (zoom worlds only) the zoom scene and a closed
//                         zoom content
//   SideScene             a second 2D scene: the same zone and view
//     SideSlot            an inventory slot (300, 650) 64 x 64 holding Knot
//     Knot                item (owner slot SideSlot)

#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBaseScene2D;
class CHierarchyObject2D;
class CMultiFlight;
class CScenario;
}  // namespace zk

namespace hetest {

inline constexpr float kHeSpeed = 100.0f;
inline constexpr float kHeMinTime = 1.0f;

// A hint hook that writes what it is asked to show into the kit's journal:
// "hook item <item>", "hook item-v2 <entry>", "hook use".
class CHeHook : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CHeHook)
public:
    CHeHook() = default;
    bool ShowItemHint(const std::shared_ptr<zk::CItem>& item) override;
    bool ShowItemV2Hint(const zk::HierarchyObjectPtr& entry) override;
    bool ShowUseHint() override;
};

// An item-v2 owner that writes "owner hinted <entry>" into the journal when
// a hint hands it its entry.
class CHeOwner : public zk::CItemV2Owner {
    ZK_RTTI_CLASS(CHeOwner)
public:
    CHeOwner() noexcept = default;
    void OnItemHinted(const std::shared_ptr<zk::CItemV2Instance>& item) override;
};

// A panel that writes "probe content-changed <name>" into the journal when
// told that its content changed.
class CHeProbe : public zk::CPanel {
    ZK_RTTI_CLASS(CHeProbe)
public:
    CHeProbe() noexcept = default;
    void OnContentChanged() override;
};

// An HO minigame that takes hints and writes "hogame hint <name>" into the
// journal when asked to show one.
class CHeHoGame : public zk::CHoMinigameBase {
    ZK_RTTI_CLASS(CHeHoGame)
public:
    CHeHoGame() noexcept = default;
    bool SupportsHints() const override { return true; }
    void ShowHintEffect() override;
};

struct HeOptions {
    bool floating = true;  // "Floating Hint Effect"
    bool gamepad = false;  // the project's gamepad input in the room
    bool zoom = false;     // the zoom scene and its content in the room
    bool hud = true;       // the kit's standard HUD
};

class HeWorld {
    // Before the kit: its layout writes the file.
    std::string m_SparkleFile;
    HeOptions m_Options;

public:
    explicit HeWorld(const HeOptions& options = {});
    ~HeWorld();

    // Starts the game in the room, widens the scenes' zones, and sets the
    // multi-flight fields on their templates when withFlights (the other
    // effect fields come from the file) and the start marker.
    ::testing::AssertionResult Start(bool withFlights = false);

    zk::CHintEffects& Effects() const { return hints->GetHintEffects(); }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return kit.Find<T>(name);
    }
    std::shared_ptr<zk::CHierarchyObject> Object(const std::string& name) const;
    std::shared_ptr<zk::CHierarchyObject> StartMarker() const { return Object("HintStart"); }
    std::shared_ptr<zk::CBaseScene2D> Room() const;
    std::shared_ptr<zk::CBaseScene2D> Side() const;
    // The absolute position of the object of that name.
    zk::vec2 At(const std::string& name) const;

    // The multi-flight fields on their templates, or all empty.
    void UseFlights(bool on);
    // The temporary parent under the HUD's parent, when there is one.
    std::shared_ptr<zk::CHierarchyObject> TempParent() const;
    // The scenarios right under the temporary parent (the clones).
    std::vector<std::shared_ptr<zk::CScenario>> Clones() const;
    // The clones of the template (named after it), in creation order.
    std::vector<std::shared_ptr<zk::CScenario>> ClonesOf(const std::string& templateName) const;
    // The multi-flight clones: children of the first scene (RoomScene) and of
    // the temporary parent.
    std::vector<std::shared_ptr<zk::CMultiFlight>> Flights() const;
    // The comment's text while it shows, else "(none)".
    std::string CommentText() const;
    // The highlight's pending target, taken (false when none was raised).
    static bool TakeHighlightTarget(zk::vec2& point);

    // One record of the kind, shown with the start marker as the source.
    void Show(const std::shared_ptr<zk::SHintData>& record);
    void Show(const std::vector<std::shared_ptr<zk::SHintData>>& records);
    static std::shared_ptr<zk::SHintData> Record(int kind);

    // Opens Lens in the zoom scene at once, its frame with the close button
    // "LensClose" (zoom worlds only).
    ::testing::AssertionResult OpenLens();

    // Frames of the kit's clock for the seconds.
    void Advance(float seconds) { kit.Advance(seconds); }

    mgkit::World kit;
    std::shared_ptr<zk::CHintSystem> hints;

private:
    void LayOut();
};

// The first key's and the last key's values of the clone's first track.
zk::vec2 FirstKey(zk::CScenario& clone);
zk::vec2 LastKey(zk::CScenario& clone);
// The time of the key of the clone's first track.
float KeyTime(zk::CScenario& clone, int key);

}  // namespace hetest

#pragma once
// Classes: CResRecordingIHOSInventory, CResDestroyEar
// The played game of the reserved-slot tests: a location written by the
// engine's writer into a temporary game folder and played through the real
// project, its input queue, HUD and the null renderer over the game's files
// (so looks take the size of their picture).
//
// The scene "ShedScene" (1024 x 768, shown whole) holds
// - the HUD (covering nothing);
// - the tool definitions "HammerDef" (item "Hammer", hammer.png 48 x 48) and
//   "KeyDef" (item "Key", key.png 32 x 32), the plain definition "StoneDef"
//   (item "Stone") and the IHOS definitions "CupDef" (item "Cup", cup.png
//   32 x 32, with a help look of kind 3 from cup_help.png 40 x 20) and
//   "BowlDef" (item "Bowl", bowl.png 16 x 32, no presets);
// - the tool inventory "Tools" along the bottom, holding the tool slots
//   "HammerSlot" (for the hammer) and "KeySlot" (for the key), 64 x 64,
//   listed in its "Tool Slots" in that order unless the options say not,
//   and relaying its item events to the handler "Ear";
// - the IHOS item slot "CupSlot" (80 x 40, no definition yet) and the
//   plain owner "Stand" (64 x 64), both straight in the scene;
// - with the IHOS option, the IHOS inventory "List" (a recording one, its
//   flight speeds 250 and 125) in the top-left corner.
// Points are given in the scene's units; the input helpers send the
// pointer to the matching screen point.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CIHOSItemSlot;
class CItemV2Def;
class CItemV2Instance;
class CItemV2Slot;
class CNonWideScene2D;
class CToolInventory;
class CToolItemSlot;
}  // namespace zk

namespace restest {

// An IHOS inventory that counts how often it is asked to refill its list,
// then refills it as any IHOS inventory does.
class CResRecordingIHOSInventory : public zk::CIHOSInventory {
    ZK_RTTI_CLASS(CResRecordingIHOSInventory)

public:
    CResRecordingIHOSInventory() noexcept = default;

    void FillIHOSList() override;

    int fills = 0;
};

// An event handler that notes each item destruction its inventory relays,
// as "<slot>/<item>".
class CResDestroyEar : public zk::CInventoryEventHandler {
    ZK_RTTI_CLASS(CResDestroyEar)

public:
    CResDestroyEar() = default;

    void OnItemDestroyed(const InventoryPtr& inventory, const SlotPtr& slot, const ItemPtr& item) override;

    std::vector<std::string> heard;
};

inline constexpr float kResListInsertSpeed = 250.0f;
inline constexpr float kResListDropSpeed = 125.0f;
// The centres of the placed objects, and a point over nothing.
inline const zk::vec2 kResCupSlotAt{300.0f, 250.0f};
inline const zk::vec2 kResStandAt{600.0f, 250.0f};
inline const zk::vec2 kResEmptyAt{800.0f, 420.0f};

struct SResWorldOptions {
    // Off: "Tool Slots" is empty (the slots are still placed).
    bool toolSlotsListed = true;
    // Off: the inventory is stored as loaded before ("FirstLoad" false).
    bool firstLoad = true;
    // The key slot's "Hide If Not Picked" and "Drop On Non GPA".
    bool hideIfNotPicked = false;
    bool dropOnNonGPA = false;
    // Lay the IHOS inventory "List" in.
    bool ihosInventory = false;
};

class ResGame : public projecttest::MapGame {
public:
    explicit ResGame(const SResWorldOptions& options = {});
    ~ResGame();

    bool Ready() const { return m_Ready; }
    // A definition of the scene by name.
    std::shared_ptr<zk::CItemV2Def> Def(const std::string& name) const;
    // A new item of the definition, ownerless, with its widget.
    std::shared_ptr<zk::CItemV2Instance> NewItem(const std::string& definition) const;
    // A plain item instance bound to the definition, whatever its kind,
    // with its widget.
    std::shared_ptr<zk::CItemV2Instance> NewPlainItem(const std::string& definition) const;

    // A point of the scene on the screen; the centre of a widget as a point
    // of the scene.
    zk::vec2 Screen(const zk::vec2& scenePoint) const;
    zk::vec2 CentreOf(zk::CWidget& widget) const;
    // Each followed by one frame.
    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at);
    void MouseUp(const zk::vec2& at);
    // Move, press and release.
    void MouseClick(const zk::vec2& at);
    // The widget the mouse is over, as the input sees it; empty over none.
    std::shared_ptr<zk::CWidget> Hovered() const;
    // Long frames until no item widget of the scene flies (false when one
    // still does): the owners' flights are slow.
    bool SettleFlights(int maxFrames = 400);

    std::shared_ptr<zk::CNonWideScene2D> scene;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<zk::CHUD> hud;
    std::shared_ptr<zk::CToolInventory> tools;
    std::shared_ptr<zk::CToolItemSlot> hammerSlot, keySlot;
    std::shared_ptr<zk::CIHOSItemSlot> cupSlot;
    std::shared_ptr<zk::CItemV2Slot> stand;
    std::shared_ptr<CResRecordingIHOSInventory> list;
    std::shared_ptr<CResDestroyEar> ear;

private:
    bool m_Ready = false;
};

}  // namespace restest

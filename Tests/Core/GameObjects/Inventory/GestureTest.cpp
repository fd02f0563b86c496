// The drag and grab gestures of the item in hand, driven through the real
// input queue of a played game on a real map file: an item leaves its slot
// by a touch drag, a mouse drag (the press grabs it at once, the move turns
// the grab into a drag) and a grab (click to take, click to use); the end of
// a gesture uses the item on the object under the pointer (an active element
// fires its use, a box that takes the item leaves nothing to drop), shows
// the miss tap of a touch drag over nothing and drops what is left; the
// record's offsets and the item-cursor states; and gestures without an item
// or while the hand is full change nothing.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PointerPaths.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gesturetest66 {

// Notes "<owner>.<own name>" when its owner fires the event it is listed
// under, so a test sees which events of which objects ran, in order.
class CGestureNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CGestureNoteAction)
public:
    static std::vector<std::string>& Fired() {
        static std::vector<std::string> fired;
        return fired;
    }

protected:
    bool DoFireAction() override {
        zk::CHierarchyObject* owner = GetParentRaw();
        Fired().push_back((owner ? owner->GetName() : std::string("(none)")) + "." + GetName());
        return true;
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CGestureNoteAction, zk::CActionLogic, 0)

// A box as a drop target: its "UseOnObject" takes the item in hand away for
// good (as an item box inserting it does), so nothing is left to drop.
class CGestureTakerBox : public zk::CGameObject {
    ZK_RTTI_CLASS(CGestureTakerBox)
public:
    void TakeItem(std::shared_ptr<zk::CItem> item) {
        taken.push_back(item ? item->GetName() : std::string("(none)"));
        if (std::shared_ptr<zk::CInventory> bar = zk::CInventory::GetInstance()) bar->ReleaseItemFromHand(item);
    }
    std::vector<std::string> taken;
};
ZK_RTTI_IMPLEMENT(CGestureTakerBox, zk::CGameObject, 0)
bool CGestureTakerBox::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "UseOnObject", &CGestureTakerBox::TakeItem);
    return true;
}

namespace {

using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;

constexpr double kGestureFrame = 0.05;

// Where the objects are laid out in their parents (each centred there).
const zk::vec2 kSlotACentre{132.0f, 50.0f};
const zk::vec2 kSlotBCentre{212.0f, 50.0f};
const zk::vec2 kDoorCentre{300.0f, 300.0f};
const zk::vec2 kBoxCentre{600.0f, 300.0f};
const zk::vec2 kSwitcherCentre{750.0f, 300.0f};
// A point of the screen over no object.
const zk::vec2 kEmptyScene{500.0f, 500.0f};

void AddGestureNote(FileBuilder& map, const zk::HierarchyObjectPtr& owner, const std::string& event) {
    map.Add<CGestureNoteAction>(event + "_note", owner);
}

template <class T>
std::shared_ptr<T> AddSquare(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             const zk::vec2& centre, float side) {
    std::shared_ptr<T> object = map.Add<T>(name, parent);
    object->SetWidth(side);
    object->SetHeight(side);
    object->SetPivot(zk::vec2{side / 2.0f, side / 2.0f});
    object->SetPosition(centre);
    return object;
}

// Level1: the open bar "Inventory" (800 × 100 at the bottom) with SlotA
// holding the collectable Key and SlotB holding the collectable Gem; the
// active element "Door" with a note under "OnUseItem" and "OnClick", the
// box "Box" that takes items, and the zoom switcher "Switcher" opening the
// hidden zoom content "Closeup" in the zoom scene "Zooms" of "HUDScene"
// (readied by the test that opens it). Notes hear the items' "OnItemDrop" and the tap
// indicator's "OnPlay" (the templates map holds the indicator; the tap
// settings ask for miss-tap feedback in the game).
void LayOutGestureLevel(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    layout.file.Add<zk::CProject_TapSettings>("Taps");
    FileBuilder templates;
    auto indicator = templates.Add<zk::CTapIndicator>("TapIndicator");
    AddGestureNote(templates, indicator, "OnPlay");
    templates.Save(layout.folder, "templates.morlmap");

    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto bar = map.Add<zk::CInventory>("Inventory", scene);
    bar->SetWidth(800.0f);
    bar->SetHeight(100.0f);
    bar->SetPosition(zk::vec2{0.0f, 668.0f});
    bar->m_CanBeClosed = false;
    const struct {
        const char* slot;
        const char* item;
        zk::vec2 centre;
    } slots[] = {{"SlotA", "Key", kSlotACentre}, {"SlotB", "Gem", kSlotBCentre}};
    for (const auto& s : slots) {
        auto slot = AddSquare<zk::CInventorySlot>(map, s.slot, bar, s.centre, 64.0f);
        auto item = map.Add<zk::CItem>(s.item, scene);
        item->m_ItemName = std::string(s.item) + " name";
        item->SetObjectState(zk::EItemObjectState::InInventory);
        item->SetOwnerSlot(slot);
        slot->m_Item = item;
        AddGestureNote(map, item, "OnItemDrop");
    }
    auto door = AddSquare<zk::CActiveElement>(map, "Door", scene, kDoorCentre, 100.0f);
    AddGestureNote(map, door, "OnUseItem");
    AddGestureNote(map, door, "OnClick");
    AddSquare<CGestureTakerBox>(map, "Box", scene, kBoxCentre, 100.0f);
    auto switcher = AddSquare<zk::CZoomSwitcher>(map, "Switcher", scene, kSwitcherCentre, 100.0f);
    auto closeup = AddSquare<zk::CZoomContent>(map, "Closeup", scene, zk::vec2{512.0f, 100.0f}, 50.0f);
    closeup->SetVisible(false);
    switcher->m_Target = closeup;
    auto hudScene = map.Add<zk::CNonWideScene2D>("HUDScene");
    map.Add<zk::CZoomScene>("Zooms", hudScene)->m_ZoomSceneMigratedFlag = true;
    map.Save(layout.folder, "level1.morlmap");
}

// The played game, closed before its input source goes.
class GestureMapGame : public MapGame {
public:
    using MapGame::MapGame;
    void Shut() { Close(); }
};

class GestureGame {
public:
    GestureGame() : game(LayOutGestureLevel) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        game.world.input->SetLowLevelInputSource(source);
        entered = static_cast<bool>(game.Enter("Level1"));
        bar = game.In<zk::CInventory>("Inventory");
        key = game.In<zk::CItem>("Key");
        gem = game.In<zk::CItem>("Gem");
        slotA = game.In<zk::CInventorySlot>("SlotA");
        slotB = game.In<zk::CInventorySlot>("SlotB");
        if (bar) bar->SetOpenFlag(true);
        game.Frames(1, kGestureFrame);
        CGestureNoteAction::Fired().clear();
    }
    ~GestureGame() {
        game.Shut();
        if (game.world.input) game.world.input->SetLowLevelInputSource(nullptr);
    }
    bool Ready() const { return entered && bar && key && gem && slotA && slotB; }
    // The screen point at the centre of the named object.
    zk::vec2 At(const std::string& name) const {
        std::shared_ptr<zk::CWidget> widget = game.In<zk::CWidget>(name);
        return widget ? widget->LocalToGlobal(widget->GetPivot(), true) : zk::vec2{-1.0f, -1.0f};
    }
    zk::CLowLevelInput& Low() { return *game.world.input->GetLowLevelInput(); }

    void MouseMove(const zk::vec2& at) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        game.Frames(1, kGestureFrame);
    }
    void MouseDown(const zk::vec2& at) {
        Low().MouseDown(at, 0, 0);
        game.Frames(1, kGestureFrame);
    }
    void MouseUp(const zk::vec2& at, int button = 0) {
        Low().MouseUp(at, button, 0);
        game.Frames(1, kGestureFrame);
    }
    void Click(const zk::vec2& at, int button = 0) {
        MouseMove(at);
        Low().MouseDown(at, button, 0);
        game.Frames(1, kGestureFrame);
        MouseUp(at, button);
    }
    // Press at the start, move in steps past the drag threshold to the end.
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true) {
        MouseMove(from);
        MouseDown(from);
        for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
        if (release) MouseUp(to);
    }
    void TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release = true) {
        Low().TouchBegan(1, from, true, 0.1f);
        game.Frames(1, kGestureFrame);
        for (const zk::vec2& at : projecttest::EvenSteps(from, to)) {
            Low().TouchMoved(1, at, true, 0.1f);
            game.Frames(1, kGestureFrame);
        }
        if (!release) return;
        Low().TouchEnded(1, to, true, 0.1f);
        game.Frames(1, kGestureFrame);
    }
    void Tap(const zk::vec2& at) {
        Low().TouchBegan(1, at, true, 0.1f);
        game.Frames(1, kGestureFrame);
        Low().TouchEnded(1, at, true, 0.1f);
        game.Frames(4, kGestureFrame);
    }
    std::vector<std::string> TakeNotes() {
        std::vector<std::string> notes = CGestureNoteAction::Fired();
        CGestureNoteAction::Fired().clear();
        return notes;
    }

    GestureMapGame game;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CItem> key, gem;
    std::shared_ptr<zk::CInventorySlot> slotA, slotB;
};

using Notes = std::vector<std::string>;

}  // namespace

// --- Taking ------------------------------------------------------------------

TEST(GestureTaking, AnItemLeavesItsSlotByTouchDragMouseDragAndGrabWithTheCursorStateOfEach) {
    const struct {
        const char* name;
        int gesture;  // 0 touch drag, 1 mouse drag, 2 mouse click, 3 touch tap
        int state;
        bool dragActive;
    } cases[] = {
        {"touch drag", 0, zk::CInventory::kCursorOtherDrag, true},
        {"mouse drag: the press grabs, the move drags", 1, zk::CInventory::kCursorOtherDrag, true},
        {"mouse grab", 2, zk::CInventory::kCursorMouseGrab, false},
        {"touch grab", 3, zk::CInventory::kCursorAnchored, false},
    };
    for (const auto& c : cases) {
        GestureGame play;
        ASSERT_TRUE(play.Ready()) << c.name;
        ASSERT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorNone) << c.name;
        const zk::vec2 slot = play.At("SlotA");
        if (c.gesture == 0) play.TouchDrag(slot, kEmptyScene, false);
        if (c.gesture == 1) play.MouseDrag(slot, kEmptyScene, false);
        if (c.gesture == 2) play.Click(slot);
        if (c.gesture == 3) play.Tap(slot);
        EXPECT_EQ(play.bar->GetItemInHand(), play.key) << c.name;
        EXPECT_EQ(play.key->GetObjectState(), zk::EItemObjectState::TakenOut) << c.name;
        EXPECT_EQ(play.bar->GetItemCursorState(), c.state) << c.name;
        EXPECT_EQ(play.bar->IsDragActive(), c.dragActive) << c.name;
        EXPECT_EQ(play.gem->GetObjectState(), zk::EItemObjectState::InInventory) << c.name << ": the other stays";
    }
}

// --- Drag and grab ends ------------------------------------------------------

TEST(GestureEnds, TheObjectUnderTheReleaseDecidesWhatHappensToTheItem) {
    const struct {
        const char* name;
        int gesture;      // 0 touch drag, 1 mouse drag, 2 mouse grab then a click at the end
        const char* end;  // the object under the release, or none
        Notes notes;
        std::vector<std::string> taken;
    } cases[] = {
        {"touch drag over nothing: miss tap, then the drop",
         0,
         nullptr,
         {"OnMissTap.OnPlay_note", "Key.OnItemDrop_note"},
         {}},
        {"mouse drag over nothing: the drop only", 1, nullptr, {"Key.OnItemDrop_note"}, {}},
        {"mouse drag onto the box: it takes the item, nothing to drop", 1, "Box", {}, {"Key"}},
        {"touch drag onto the box", 0, "Box", {"OnMissTap.OnPlay_note"}, {"Key"}},
        {"mouse drag onto the door: its use fires, its click, then the drop",
         1,
         "Door",
         {"Door.OnUseItem_note", "Door.OnClick_note", "Key.OnItemDrop_note"},
         {}},
        {"mouse grab used on the door",
         2,
         "Door",
         {"Door.OnUseItem_note", "Door.OnClick_note", "Key.OnItemDrop_note"},
         {}},
        {"mouse grab let go over nothing", 2, nullptr, {"Key.OnItemDrop_note"}, {}},
    };
    for (const auto& c : cases) {
        GestureGame play;
        ASSERT_TRUE(play.Ready()) << c.name;
        const zk::vec2 slot = play.At("SlotA");
        const zk::vec2 end = c.end ? play.At(c.end) : kEmptyScene;
        if (c.gesture == 0) play.TouchDrag(slot, end);
        if (c.gesture == 1) play.MouseDrag(slot, end);
        if (c.gesture == 2) {
            play.Click(slot);
            ASSERT_EQ(play.bar->GetItemInHand(), play.key) << c.name << ": the release keeps the grab";
            play.TakeNotes();
            play.MouseMove(zk::vec2{(slot.x + end.x) / 2.0f, (slot.y + end.y) / 2.0f});
            EXPECT_EQ(play.bar->GetItemInHand(), play.key) << c.name << ": moving on with it";
            play.Click(end);
        }
        EXPECT_EQ(play.TakeNotes(), c.notes) << c.name;
        EXPECT_FALSE(play.bar->GetItemInHand()) << c.name;
        EXPECT_FALSE(play.bar->IsDragActive()) << c.name;
        auto box = play.game.In<CGestureTakerBox>("Box");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->taken, c.taken) << c.name;
        play.game.Frames(2, kGestureFrame);
        EXPECT_TRUE(play.TakeNotes().empty()) << c.name << ": nothing more afterwards";
    }
}

// --- Direct records: offsets, layers, cancels, bad input ----------------------

TEST(GestureRecords, ADragStartSetsTheRecordsOffsetLayerAndStateAndACancelDropsAtOnce) {
    GestureGame play;
    ASSERT_TRUE(play.Ready());
    zk::SDragGestureEventInfo drag;
    drag.InputDevice = 1;
    drag.State = zk::EGestureState::Started;
    drag.Position = play.At("SlotA");
    drag.Offset = zk::vec2{5.0f, 5.0f};
    play.bar->HandleItemDragStart(&drag, play.slotA, play.key);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    EXPECT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorMouseDrag) << "a mouse drag";
    EXPECT_EQ(drag.Offset, (zk::vec2{0.0f, 0.0f})) << "the device's drag offset (none here)";
    EXPECT_EQ(drag.RenderLayer, -1) << "the slot keeps its layer";
    EXPECT_TRUE(play.bar->IsDragActive());
    play.bar->HandleItemDragCancel(&drag);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_FALSE(play.bar->IsDragActive());
    EXPECT_EQ(play.TakeNotes(), (Notes{"Key.OnItemDrop_note"}));
}

TEST(GestureRecords, AGrabStartTakesTheLeftButtonOrATouchAndTheRightButtonLetsGo) {
    {
        GestureGame play;
        ASSERT_TRUE(play.Ready());
        zk::SGrabGestureEventInfo grab;
        grab.InputDevice = 8;
        grab.Mode = 3;
        grab.State = zk::EGestureState::Started;
        grab.Position = zk::vec2{130.0f, 710.0f};
        grab.Offset = zk::vec2{2.0f, 8.0f};
        play.bar->HandleItemGrabStart(&grab, play.slotA, play.key);
        EXPECT_EQ(play.bar->GetItemInHand(), play.key);
        EXPECT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorAnchored) << "a touch grab";
        EXPECT_EQ(grab.Offset, (zk::vec2{0.0f, 0.0f}));
        EXPECT_EQ(grab.RenderLayer, -1);
        EXPECT_FALSE(play.bar->IsDragActive()) << "a grab is no drag";
        play.bar->HandleItemGrabCancel(&grab);
        EXPECT_FALSE(play.bar->GetItemInHand());
        EXPECT_EQ(play.TakeNotes(), (Notes{"Key.OnItemDrop_note"}));
    }
    GestureGame play;
    ASSERT_TRUE(play.Ready());
    // A mouse grab of another button than the left one takes nothing.
    zk::SGrabGestureEventInfo grab;
    grab.InputDevice = 1;
    grab.Mode = 1;
    play.bar->HandleItemGrabStart(&grab, play.slotA, play.key);
    EXPECT_FALSE(play.bar->GetItemInHand());
    grab.Mode = 0;
    play.bar->HandleItemGrabStart(&grab, play.slotA, play.key);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    EXPECT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorMouseGrab);
    // The right button lets it go without trying the door under it.
    grab.Mode = 1;
    grab.State = zk::EGestureState::Ended;
    grab.TargetWidget = play.game.In<zk::CWidget>("Door");
    play.bar->HandleItemGrabEnd(&grab, play.slotA);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_FALSE(grab.KeepGrab);
    EXPECT_EQ(play.TakeNotes(), (Notes{"Key.OnItemDrop_note"})) << "no use of the door";
}

TEST(GestureBadInput, GesturesWithoutAnItemAndASecondTakeWhileTheHandIsFullChangeNothing) {
    GestureGame play;
    ASSERT_TRUE(play.Ready());
    zk::SDragGestureEventInfo drag;
    drag.InputDevice = 8;
    zk::SGrabGestureEventInfo grab;
    grab.InputDevice = 8;
    // No item, no source, no record; and updates, ends and cancels with an
    // empty hand.
    play.bar->HandleItemDragStart(&drag, play.slotA, nullptr);
    play.bar->HandleItemDragStart(&drag, nullptr, play.key);
    play.bar->HandleItemDragStart(nullptr, play.slotA, play.key);
    play.bar->HandleItemGrabStart(&grab, play.slotA, nullptr);
    play.bar->HandleItemGrabStart(&grab, nullptr, play.key);
    play.bar->HandleItemDragUpdate(&drag);
    play.bar->HandleItemDragEnd(&drag);
    play.bar->HandleItemDragCancel(&drag);
    play.bar->HandleItemGrabUpdate(&grab, play.slotA);
    play.bar->HandleItemGrabEnd(&grab, play.slotA);
    play.bar->HandleItemGrabCancel(&grab);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorNone) << "untouched";
    EXPECT_EQ(play.key->GetObjectState(), zk::EItemObjectState::InInventory);
    EXPECT_EQ(play.slotA->GetSlotItem(), play.key);
    EXPECT_TRUE(play.TakeNotes().empty());

    // A second drag, from the other slot, while Key is in hand.
    play.TouchDrag(play.At("SlotA"), kEmptyScene, false);
    ASSERT_EQ(play.bar->GetItemInHand(), play.key);
    zk::SDragGestureEventInfo second;
    second.InputDevice = 1;
    play.bar->HandleItemDragStart(&second, play.slotB, play.gem);
    zk::SGrabGestureEventInfo secondGrab;
    secondGrab.InputDevice = 1;
    secondGrab.Mode = 0;
    play.bar->HandleItemGrabStart(&secondGrab, play.slotB, play.gem);
    EXPECT_EQ(play.bar->GetItemInHand(), play.key);
    EXPECT_EQ(play.bar->GetItemCursorState(), zk::CInventory::kCursorOtherDrag) << "the first drag's state";
    EXPECT_EQ(play.gem->GetObjectState(), zk::EItemObjectState::InInventory);
    EXPECT_EQ(play.slotB->GetSlotItem(), play.gem);
    EXPECT_EQ(second.RenderLayer, 7) << "the ignored record is left alone";
    // The first drag ends as it would have.
    play.Low().TouchEnded(1, kEmptyScene, true, 0.1f);
    play.game.Frames(1, kGestureFrame);
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(play.slotA->GetSlotItem(), play.key) << "nothing lost";
    EXPECT_EQ(play.slotB->GetSlotItem(), play.gem);
}

// --- Hovering ----------------------------------------------------------------

TEST(GestureHover, AZoomSwitcherUnderADraggedItemOpensItsZoomAfterTheDragTime) {
    GestureGame play;
    ASSERT_TRUE(play.Ready());
    auto closeup = play.game.In<zk::CZoomContent>("Closeup");
    ASSERT_TRUE(closeup);
    // The zoom scene gets its "Zoom" template, which the content is shown in.
    closeup->m_ContentTemplate = zktest::ReadyZoomScene(play.game.In<zk::CZoomScene>("Zooms"));
    ASSERT_FALSE(closeup->m_ContentTemplate.IsEmpty());
    ASSERT_FLOAT_EQ(play.bar->GetItemDragTimeOverZS(), 0.66f);
    play.TouchDrag(play.At("SlotA"), play.At("Switcher"), false);
    ASSERT_EQ(play.bar->GetItemInHand(), play.key);
    // Small moves over the switcher: the hover clock runs on the game's time.
    zk::vec2 at = play.At("Switcher");
    int frames = 0;
    for (; frames < 40 && !closeup->IsVisible(); ++frames) {
        at.x += (frames % 2 == 0) ? 1.0f : -1.0f;
        play.Low().TouchMoved(1, at, true, 0.1f);
        play.game.Frames(1, kGestureFrame);
    }
    EXPECT_TRUE(closeup->IsVisible());
    EXPECT_EQ(zk::CZoomScene::GetOpenedZoomContent(), closeup);
    // Opened after 0.66 s of hovering: 13 or 14 frames of 0.05 s.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 15);
    play.Low().TouchEnded(1, at, true, 0.1f);
    play.game.Frames(1, kGestureFrame);
    EXPECT_FALSE(play.bar->GetItemInHand());
}

}  // namespace gesturetest66

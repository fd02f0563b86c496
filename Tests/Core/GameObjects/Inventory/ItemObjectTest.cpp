// Scene item objects in a played game on a real map file: a click through
// the real input queue picks the item up (events, fade, used mark, the
// flight into its slot), the collect request's flags and rotation, the hand
// that blocks or is emptied, the gamepad's Pick, Grab and PutBack, cursor
// layer 9, the return of the item to its object, "InsertItem" by name, the
// registry, the hint answers, the fonts and the declaration.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FunctionInfo/FunctionDefImplBase.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace itemobjecttest66 {
namespace {

using ItemObjectLines66 = std::vector<std::string>;
using zk::EItemObjectState;

constexpr double kObjectFrame66 = 0.05;
constexpr int32_t kPick66 = 11;
constexpr int32_t kGrab66 = 15;
constexpr int32_t kPutBack66 = 16;
constexpr int kLayer66 = 9;

// A log action under the parent that writes its event's name when it fires.
void AddObjectNote66(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent, const std::string& event,
                     const std::string& text) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CLogDebugInfoAction", false);
    ASSERT_TRUE(type);
    zk::CHierarchyObject* note = zk::CHierarchyObject::From(file.Get()->CreateObject(type, event + "_note", parent));
    ASSERT_TRUE(note);
    std::shared_ptr<zk::IProperty> property = note->FindProperty("Log text", "");
    ASSERT_TRUE(property && property->SetString(text));
}

void SetReference66(const std::shared_ptr<zk::CHierarchyObject>& object, const char* field,
                    const std::shared_ptr<zk::CHierarchyObject>& target) {
    std::shared_ptr<zk::IProperty> reference = object->FindProperty(field, "");
    ASSERT_TRUE(reference && target && reference->SetString(zk::MORL_GUID::ToString(*target->GetGuid())));
}

struct SObjectOptions66 {
    bool comment = false;  // a "Minor" comment with a label in the font "CommentFont66"
};

// Level1: the bar with its flight root; the collectable "Key" and the
// static "Stone" with their objects "KeyObject" (100 x 100 at (300, 200))
// and "StoneObject" (at (600, 200)); "LooseObject" stands for no item.
void LayOutItemObjects66(projecttest::MapGameLayout& layout, const SObjectOptions66& options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.file.Add<zk::CProject_GamepadInput>("Gamepad66");
    projecttest::FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto flightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
    std::shared_ptr<zk::CInventory> bar = projecttest::AddInventoryBar(map, "Inventory", scene);
    ASSERT_TRUE(bar);
    bar->m_ItemFlightRoot = flightRoot;
    bar->m_AverageSpeed = 600.0f;
    bar->m_PauseTime = 0.1f;
    bar->m_MinFlightTime = 0.0f;
    struct SThing66 {
        const char* item;
        const char* object;
        bool collectable;
        float x;
    };
    for (const SThing66& thing :
         {SThing66{"Key", "KeyObject", true, 300.0f}, SThing66{"Stone", "StoneObject", false, 600.0f}}) {
        auto item = map.Add<zk::CItem>(thing.item, scene);
        item->m_Collectable = thing.collectable;
        item->m_ItemName = std::string(thing.item) + "Name";
        item->m_IconImage = std::string(thing.item) + "_icon.png";
        item->m_ItemBoxIconImage = std::string(thing.item) + "_box.png";
        auto object = map.Add<zk::CItemObject>(thing.object, scene);
        object->SetPosition(zk::vec2{thing.x, 200.0f});
        object->SetWidth(100.0f);
        object->SetHeight(100.0f);
        object->SetTextureName(std::string(thing.item) + "_scene.png");
        object->m_PickUpHint = std::string(thing.item) + "_HINT";
        object->m_SwitcherHint = std::string(thing.item) + "_SWITCHER";
        SetReference66(object, "Item reference", item);
        for (const char* event : {"OnPickuping", "OnPickup"})
            AddObjectNote66(map, object, event, std::string(thing.object) + "." + event);
    }
    auto loose = map.Add<zk::CItemObject>("LooseObject", scene);
    loose->SetPosition(zk::vec2{100.0f, 400.0f});
    AddObjectNote66(map, loose, "OnPickuping", "LooseObject.OnPickuping");
    if (options.comment) {
        auto label = map.Add<zk::CLabel>("CommentLabel66", scene);
        label->SetFont("CommentFont66");
        auto comment = map.Add<zk::CComment>("Comment66", scene);
        SetReference66(comment, "Comment Text Label", label);
    }
    map.Save(layout.folder, "level1.morlmap");
}

// The played map with the pointer of a 1024 x 768 window.
class ItemObjectGame66 : public projecttest::MapGame {
public:
    explicit ItemObjectGame66(SObjectOptions66 options = {})
        : MapGame([options](projecttest::MapGameLayout& layout) { LayOutItemObjects66(layout, options); }) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        world.input->SetLowLevelInputSource(source);
        entered = static_cast<bool>(Enter("Level1"));
    }
    ~ItemObjectGame66() {
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }
    zk::CLowLevelInput& Low() { return *world.input->GetLowLevelInput(); }
    std::shared_ptr<zk::CInventory> Bar() const { return In<zk::CInventory>("Inventory"); }
    std::shared_ptr<zk::CItemObject> Object(const std::string& name) const { return In<zk::CItemObject>(name); }
    // The middle of the object on the window.
    zk::vec2 On(const std::string& name) const { return Object(name)->LocalToGlobal(zk::vec2{50, 50}, true); }
    void MoveTo(const zk::vec2& at) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1, kObjectFrame66);
    }
    void Click(const zk::vec2& at) {
        MoveTo(at);
        Low().MouseDown(at, 0, 0);
        Low().MouseUp(at, 0, 0);
        Frames(1, kObjectFrame66);
    }
    void Tap(const zk::vec2& at) {
        Low().TouchBegan(1, at, true, 0.1f);
        Frames(1, kObjectFrame66);
        Low().TouchEnded(1, at, true, 0.1f);
        Frames(1, kObjectFrame66);
    }
    int FlightCount() const {
        std::shared_ptr<zk::CWidget> root = In<zk::CWidget>("FlightRoot");
        int count = 0;
        if (root)
            for (zk::CHierarchyObject* child : root->GetChildren())
                if (zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) ++count;
        return count;
    }
    std::shared_ptr<zk::CItemFlight> FirstFlight() const {
        std::shared_ptr<zk::CWidget> root = In<zk::CWidget>("FlightRoot");
        if (root)
            for (zk::CHierarchyObject* child : root->GetChildren())
                if (auto flight = zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) return flight;
        return nullptr;
    }
    bool FinishFlights() {
        for (int i = 0; i < 400 && FlightCount() > 0; ++i) Frames(1, kObjectFrame66);
        return FlightCount() == 0;
    }
    ItemObjectLines66 TakeNotes() {
        ItemObjectLines66 notes = projecttest::LogNotes(log);
        log.Clear();
        return notes;
    }
    std::string Layer9() const {
        std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
        return cursor ? cursor->GetLayerCursor(kLayer66) : std::string("(no cursor)");
    }

    zk::TestSupport::LogCapture log;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
};

TEST(ItemObject, AClickThroughTheInputQueueCollectsTheItemAndTheObjectFadesMarkedUsed) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto object = game.Object("KeyObject");
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(object && key && game.Bar());
    EXPECT_FLOAT_EQ(object->GetFadeTime(), 0.35f);
    ASSERT_TRUE(object->IsActive());
    game.TakeNotes();

    game.Click(game.On("KeyObject"));
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"KeyObject.OnPickuping", "KeyObject.OnPickup"}));
    EXPECT_EQ(key->GetItemObject(), object) << "the item knows its object";
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_TRUE(object->HasBeenUsed());
    EXPECT_TRUE(object->IsNoInput());
    EXPECT_FALSE(object->IsActive());
    EXPECT_TRUE(object->IsFading()) << "fading out over its fade time";
    ASSERT_EQ(game.FlightCount(), 1) << "the item flies";
    EXPECT_EQ(game.FirstFlight()->GetItem(), key);
    ASSERT_TRUE(game.FinishFlights());
    auto slot = key->GetOwnerSlot();
    ASSERT_TRUE(slot) << "the item arrived in a slot";
    EXPECT_EQ(slot->GetSlotItem(), key);
    EXPECT_FALSE(object->IsFading());
    EXPECT_LT(object->GetColorAbsolute().a, 0.01f) << "faded out";

    // Used up: another click on its place picks nothing up.
    game.Click(game.On("KeyObject"));
    EXPECT_TRUE(game.TakeNotes().empty());
}

TEST(ItemObject, ATapThroughTheInputQueuePicksTheItemUpAndARightClickDoesNot) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto object = game.Object("KeyObject");
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(object && key);
    game.TakeNotes();
    const zk::vec2 at = game.On("KeyObject");
    game.MoveTo(at);
    game.Low().MouseDown(at, 1, 0);
    game.Low().MouseUp(at, 1, 0);
    game.Frames(1, kObjectFrame66);
    EXPECT_TRUE(game.TakeNotes().empty()) << "the right button is no use";
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::OnMap);
    game.Tap(at);
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"KeyObject.OnPickuping", "KeyObject.OnPickup"}));
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_TRUE(object->HasBeenUsed());
}

TEST(ItemObject, CancelledGesturesGoToTheInventoryWhichLetsTheItemInHandGo) {
    const struct {
        const char* what;
        bool drag;
    } rows[] = {{"a cancelled drag", true}, {"a cancelled grab", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ItemObjectGame66 game;
        ASSERT_TRUE(game.entered);
        auto bar = game.Bar();
        auto stoneObject = game.Object("StoneObject");
        ASSERT_TRUE(bar && stoneObject);
        ASSERT_TRUE(stoneObject->PickUp(false));
        ASSERT_TRUE(bar->GetItemInHand());
        zk::SDragGestureEventInfo drag;
        zk::SGrabGestureEventInfo grab;
        if (row.drag)
            stoneObject->DragCancel(&drag);
        else
            stoneObject->GrabCancel(&grab);
        EXPECT_FALSE(bar->GetItemInHand());
    }
}

// One pick-up of the key in a fresh game: the request's flags and text as
// the flight shows them, and the rotation around the collect.
TEST(ItemObject, TheCollectRequestCarriesTheFlightTextureAndTheInstantFlag) {
    const struct {
        const char* what;
        std::string texture;
        bool instant;
        int flights;             // at once
        std::string picture;     // of the flight
        ItemObjectLines66 item;  // the item's flight events at once
    } rows[] = {
        {"no texture, not instant: the object's flight", "", false, 1, "", {}},
        {"texture (16): the flight shows it", "fly66.png", false, 1, "fly66.png", {}},
        {"instant (2): no flight", "", true, 0, "", {}},
        {"texture and instant (16 + 2): no flight", "fly66.png", true, 0, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ItemObjectGame66 game;
        ASSERT_TRUE(game.entered);
        auto object = game.Object("KeyObject");
        auto key = game.In<zk::CItem>("Key");
        ASSERT_TRUE(object && key);
        object->m_FlightTexture = row.texture;
        object->m_StartRotation = 0.75f;
        object->SetRotation(0.25f);
        EXPECT_EQ(object->GetFlightItemTexture(), row.texture);
        ASSERT_TRUE(object->PickUp(row.instant));
        EXPECT_NEAR(object->GetRotation(), 0.25f, 1e-5f) << "the object's own rotation comes back";
        ASSERT_EQ(game.FlightCount(), row.flights);
        if (row.flights > 0) {
            auto flight = game.FirstFlight();
            EXPECT_EQ(flight->GetTextureName(), row.picture.empty() ? key->GetTextureName() : row.picture);
            EXPECT_NEAR(flight->GetRotation(), 0.75f, 1e-5f) << "the flight starts at the start rotation";
        } else {
            EXPECT_TRUE(key->GetOwnerSlot()) << "in its slot at once";
            EXPECT_FALSE(key->IsFlying());
        }
        ASSERT_TRUE(game.FinishFlights());
        EXPECT_EQ(key->GetObjectState(), EItemObjectState::InInventory);
    }
}

TEST(ItemObject, TheHandBlocksThePickUpOrTheObjectsOwnItemIsPutDown) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    auto key = game.In<zk::CItem>("Key");
    auto stone = game.In<zk::CItem>("Stone");
    auto keyObject = game.Object("KeyObject");
    auto stoneObject = game.Object("StoneObject");
    ASSERT_TRUE(bar && key && stone && keyObject && stoneObject);

    // The static stone comes to the hand.
    ASSERT_TRUE(stoneObject->PickUp(false));
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"StoneObject.OnPickuping", "StoneObject.OnPickup"}));
    ASSERT_EQ(bar->GetItemInHand(), stone);
    EXPECT_EQ(stone->GetObjectState(), EItemObjectState::TakenOut);

    // Holding another item: a click on the key does nothing.
    game.Click(game.On("KeyObject"));
    EXPECT_TRUE(game.TakeNotes().empty());
    EXPECT_EQ(bar->GetItemInHand(), stone);
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::OnMap);
    EXPECT_TRUE(keyObject->IsActive());
    EXPECT_FALSE(keyObject->HasBeenUsed());

    // Holding its own item: the object puts it down, picking nothing up.
    EXPECT_FALSE(stoneObject->PickUp(false));
    EXPECT_TRUE(game.TakeNotes().empty());
    EXPECT_FALSE(bar->GetItemInHand());
}

TEST(ItemObject, WithoutAnItemOrWhenTheItemIsRefusedNothingHappens) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto loose = game.Object("LooseObject");
    auto keyObject = game.Object("KeyObject");
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(loose && keyObject && key);
    game.TakeNotes();
    EXPECT_FALSE(loose->PickUp(false));
    EXPECT_FALSE(loose->PickUp(true));
    loose->UseObject(false);
    EXPECT_TRUE(game.TakeNotes().empty()) << "not even \"OnPickuping\"";
    EXPECT_TRUE(loose->IsActive());
    EXPECT_FALSE(loose->HasBeenUsed());
    EXPECT_EQ(loose->GetItemDisplayName(), "No Item Related");
    EXPECT_FALSE(loose->HasItem());
    EXPECT_FALSE(loose->GetItem());
    std::vector<int32_t> actions;
    loose->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, std::vector<int32_t>{kGrab66});
    for (int32_t action : {kPick66, kGrab66, kPutBack66}) EXPECT_FALSE(loose->OnGamepadAction(action)) << action;

    // An item that is gone is refused by the inventory: the object stays.
    key->SetObjectState(EItemObjectState::Gone);
    EXPECT_FALSE(keyObject->PickUp(false));
    EXPECT_EQ(game.TakeNotes(), ItemObjectLines66{"KeyObject.OnPickuping"}) << "no \"OnPickup\"";
    EXPECT_TRUE(keyObject->IsActive());
    EXPECT_TRUE(keyObject->IsVisible());
    EXPECT_FALSE(keyObject->IsFading());
    EXPECT_FALSE(keyObject->HasBeenUsed());
}

TEST(ItemObject, TheUseOfTheObjectsOwnItemPicksItUpAnyOtherDoesNothing) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto keyObject = game.Object("KeyObject");
    auto key = game.In<zk::CItem>("Key");
    auto stone = game.In<zk::CItem>("Stone");
    ASSERT_TRUE(keyObject && key && stone);
    game.TakeNotes();
    keyObject->UseOnObject(stone);
    keyObject->UseOnObject(nullptr);
    EXPECT_TRUE(game.TakeNotes().empty());
    // By name, as the inventory calls it with the item.
    using Signature = void (*)(std::shared_ptr<zk::CItem>);
    std::shared_ptr<zk::CFunctionDef> use = keyObject->FindFunction("UseOnObject", zk::GetSignatureOf<Signature>());
    ASSERT_TRUE(use && use->IsCallableOn(keyObject.get()));
    std::shared_ptr<zk::CItem> argument = key;
    zk::SEventCallInfo info{keyObject->GetSelf()};
    void* table[2] = {&info, &argument};
    use->Invoke(2, table, keyObject.get());
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"KeyObject.OnPickuping", "KeyObject.OnPickup"}));
    EXPECT_EQ(key->GetObjectState(), EItemObjectState::InInventory);
}

TEST(ItemObject, TheGamepadPicksGrabsAndPutsBack) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    auto keyObject = game.Object("KeyObject");
    auto stoneObject = game.Object("StoneObject");
    auto stone = game.In<zk::CItem>("Stone");
    std::shared_ptr<zk::CProject_GamepadInput> pad = zk::CProject_GamepadInput::GetInstance();
    ASSERT_TRUE(bar && keyObject && stoneObject && stone && pad);

    std::vector<int32_t> offered;
    keyObject->GetSupportedGamepadActions(offered);
    stoneObject->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, (std::vector<int32_t>{kPick66, kGrab66}));
    EXPECT_FALSE(keyObject->OnGamepadAction(kGrab66)) << "a collectable item is not grabbed";
    EXPECT_FALSE(keyObject->OnGamepadAction(kPutBack66));
    EXPECT_FALSE(keyObject->OnGamepadAction(3)) << "another action";
    EXPECT_TRUE(game.TakeNotes().empty());

    // Grab: the stone comes to the hand held at an anchor; the action is
    // left to the gamepad's own step.
    bar->SetSilentPick(true);
    EXPECT_FALSE(stoneObject->OnGamepadAction(kGrab66));
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"StoneObject.OnPickuping", "StoneObject.OnPickup"}));
    EXPECT_EQ(bar->GetItemInHand(), stone);
    EXPECT_EQ(bar->GetItemCursorState(), zk::CInventory::kCursorAnchored);

    // Taken out: the object offers PutBack, which empties the hand.
    offered.clear();
    stoneObject->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, std::vector<int32_t>{kPutBack66});
    pad->SetActiveElement(stoneObject);
    EXPECT_TRUE(stoneObject->OnGamepadAction(kPutBack66));
    EXPECT_FALSE(bar->GetItemInHand());
    EXPECT_FALSE(pad->GetActiveElement()) << "the active element is cleared";

    // Pick: the key is collected.
    EXPECT_TRUE(keyObject->OnGamepadAction(kPick66));
    EXPECT_EQ(game.TakeNotes(), (ItemObjectLines66{"KeyObject.OnPickuping", "KeyObject.OnPickup"}));
    EXPECT_EQ(game.In<zk::CItem>("Key")->GetObjectState(), EItemObjectState::InInventory);
}

TEST(ItemObject, CursorLayer9ShowsPickUpOverAnActiveObjectAndIsClearedOnLeavingAlways) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto keyObject = game.Object("KeyObject");
    ASSERT_TRUE(keyObject && zk::GetCursor());
    const zk::vec2 outside{900.0f, 50.0f};
    game.MoveTo(outside);
    EXPECT_EQ(game.Layer9(), "");
    game.MoveTo(game.On("KeyObject"));
    EXPECT_EQ(game.Layer9(), "Pick Up") << "through the real pointer";
    game.MoveTo(outside);
    EXPECT_EQ(game.Layer9(), "");

    // Inactive: entering leaves the cursor alone; leaving still clears.
    keyObject->SetActive(false);
    keyObject->MouseEnter(nullptr, game.On("KeyObject"));
    EXPECT_EQ(game.Layer9(), "");
    zk::GetCursor()->SetLayerCursor(kLayer66, "Pick Up");
    keyObject->MouseLeave(nullptr, outside);
    EXPECT_EQ(game.Layer9(), "") << "cleared although inactive";
}

TEST(ItemObject, TheItemBackOnTheMapBringsItsObjectBack) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    auto stoneObject = game.Object("StoneObject");
    auto stone = game.In<zk::CItem>("Stone");
    ASSERT_TRUE(bar && stoneObject && stone);
    ASSERT_TRUE(stoneObject->PickUp(false));
    ASSERT_TRUE(game.FinishFlights());
    game.Frames(10, kObjectFrame66);
    ASSERT_FALSE(stoneObject->IsActive());
    ASSERT_TRUE(bar->ReleaseItem(stone)) << "the static item is let go";

    // The end of the return flight: the item calls its object by name.
    stone->OnReturnedToMap();
    EXPECT_TRUE(stoneObject->IsActive());
    EXPECT_FALSE(stoneObject->IsNoInput());
    EXPECT_TRUE(stoneObject->IsEnabled());
    EXPECT_TRUE(stoneObject->IsVisible());
    EXPECT_FALSE(stoneObject->IsFading());
    EXPECT_FLOAT_EQ(stoneObject->GetColor().a, 1.0f);
    EXPECT_EQ(stoneObject->GetTextureName(), "Stone_scene.png") << "no resize asked: the picture stays";
}

TEST(ItemObject, AResizeOnFlightEndFitsTheObjectToItsItemBoxPicture) {
    const struct {
        const char* what;
        bool resize;
        bool boxPicture;
        bool fitted;
    } rows[] = {
        {"resize, the item-box picture", true, true, true},
        {"resize, another picture", true, false, false},
        {"no resize", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ItemObjectGame66 game;
        ASSERT_TRUE(game.entered);
        auto object = game.Object("KeyObject");
        ASSERT_TRUE(object);
        object->m_ResizeOnFlightEnd = row.resize;
        if (row.boxPicture) object->SetTextureName("Key_box.png");
        object->SetWidth(7.0f);
        object->SetHeight(9.0f);
        object->ItemFlightEnd();
        // The picture files do not exist: the frame fitted to is the empty
        // one, so a fitted object has lost its 7 x 9.
        const bool kept = object->GetWidth() == 7.0f && object->GetHeight() == 9.0f;
        EXPECT_EQ(!kept, row.fitted);
    }
}

TEST(ItemObject, InsertItemByNameTakesTheItemAloneAndAnswersTrue) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto loose = game.Object("LooseObject");
    auto keyObject = game.Object("KeyObject");
    auto stone = game.In<zk::CItem>("Stone");
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(loose && keyObject && stone && key);
    using Signature = bool (*)(std::shared_ptr<zk::CItem>);
    const struct {
        const char* what;
        std::shared_ptr<zk::CItemObject> object;
        std::shared_ptr<zk::CItem> item;
        std::shared_ptr<zk::CItem> after;
        std::string picture;
    } rows[] = {
        {"an empty object takes the item and its item-box picture", loose, stone, stone, "Stone_box.png"},
        {"its own item changes nothing", keyObject, key, key, "Key_scene.png"},
        {"no item changes nothing", keyObject, nullptr, key, "Key_scene.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::shared_ptr<zk::CFunctionDef> insert =
            row.object->FindFunction("InsertItem", zk::GetSignatureOf<Signature>());
        ASSERT_TRUE(insert && insert->IsCallableOn(row.object.get()));
        std::shared_ptr<zk::CItem> argument = row.item;
        zk::SEventCallInfo info{row.object->GetSelf()};
        void* table[2] = {&info, &argument};
        auto* typed = static_cast<zk::CFunctionDefImplBase<bool>*>(insert.get());
        EXPECT_TRUE(typed->InvokeResult(2, table, row.object.get()));
        EXPECT_EQ(row.object->GetInventoryItem(), row.after);
        EXPECT_EQ(row.object->GetTextureName(), row.picture);
    }
}

TEST(ItemObject, LoadedObjectsAreRegisteredAndLinkTheirItemsAnEmptyReferenceLinksNothing) {
    auto registered = [](const std::shared_ptr<zk::CItemObject>& object) {
        for (const auto& entry : zk::CItemObject::GetRegisteredObjects())
            if (entry == object) return true;
        return false;
    };
    std::weak_ptr<zk::CItemObject> watched;
    {
        ItemObjectGame66 game;
        ASSERT_TRUE(game.entered);
        auto loose = game.Object("LooseObject");
        auto keyObject = game.Object("KeyObject");
        auto key = game.In<zk::CItem>("Key");
        ASSERT_TRUE(loose && keyObject && key);
        EXPECT_TRUE(registered(loose)) << "registered without an item";
        EXPECT_TRUE(registered(keyObject));
        EXPECT_EQ(key->GetItemObject(), keyObject) << "linked at loading";
        EXPECT_EQ(zk::CItemObject::FindObjectOf(key), keyObject);
        EXPECT_FALSE(zk::CItemObject::FindObjectOf(nullptr));
        watched = keyObject;
        keyObject->GetOwnerHierarchy()->DestroyObject(keyObject->GetObjectSelf());
        EXPECT_FALSE(registered(keyObject)) << "its clean-up removes it";
        EXPECT_FALSE(zk::CItemObject::FindObjectOf(key));
        keyObject.reset();
        EXPECT_TRUE(registered(loose));
    }
    for (const auto& entry : zk::CItemObject::GetRegisteredObjects())
        EXPECT_NE(entry->GetName(), "LooseObject") << "the closed game's objects are gone";
}

TEST(ItemObject, HintAnswersGesturesAndTheHighlightedItem) {
    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto keyObject = game.Object("KeyObject");
    auto stoneObject = game.Object("StoneObject");
    auto loose = game.Object("LooseObject");
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(keyObject && stoneObject && loose && key);
    EXPECT_EQ(keyObject->GetPickUpHintText(), "Key_HINT");
    EXPECT_EQ(keyObject->GetSwitcherHintText(), "Key_SWITCHER");
    EXPECT_EQ(keyObject->GetItemDisplayName(), key->GetDisplayName());
    EXPECT_EQ(keyObject->GetItem(), key);
    EXPECT_TRUE(keyObject->HasCustomHint());
    EXPECT_FALSE(stoneObject->HasCustomHint()) << "a static item";
    EXPECT_FALSE(loose->HasCustomHint());
    keyObject->SetActive(false);
    EXPECT_FALSE(keyObject->HasCustomHint()) << "an inactive object";

    std::vector<std::shared_ptr<zk::CItem>> highlighted;
    keyObject->OnItemHighlighted(highlighted);
    loose->OnItemHighlighted(highlighted);
    ASSERT_EQ(highlighted.size(), 1u);
    EXPECT_EQ(highlighted[0], key);

    EXPECT_FALSE(keyObject->GrabsOnPress());
    EXPECT_TRUE(stoneObject->GrabsOnPress());
    EXPECT_FALSE(loose->GrabsOnPress());
    std::set<int> keyGestures, stoneGestures;
    keyObject->GetExpectedGestures(keyGestures);
    stoneObject->GetExpectedGestures(stoneGestures);
    EXPECT_EQ(keyGestures, std::set<int>{zk::EGestureType::Tap});
    EXPECT_EQ(stoneGestures, (std::set<int>{zk::EGestureType::Drag, zk::EGestureType::Grab})) << "touch is available";
    game.source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768},
                                                                   zk::CapabilityMouse | zk::CapabilityKeyboard);
    game.world.input->SetLowLevelInputSource(game.source);
    stoneGestures.clear();
    stoneObject->GetExpectedGestures(stoneGestures);
    EXPECT_EQ(stoneGestures, std::set<int>{zk::EGestureType::Grab}) << "without touch no drag";
}

TEST(ItemObject, FontsOfTheHintTexts) {
    std::vector<std::string> fonts;
    std::string extra;
    {
        ItemObjectGame66 game;
        ASSERT_TRUE(game.entered);
        auto keyObject = game.Object("KeyObject");
        ASSERT_TRUE(keyObject);
        game.log.Clear();
        std::vector<std::pair<std::string, std::string>> texts;
        keyObject->GatherFontTexts(texts);
        EXPECT_TRUE(game.log.Has('e', "[GatherFontTexts] Unable to get font name for ItemObjectHint from CComment in " +
                                          keyObject->GetPath() + "!"));
        EXPECT_EQ(game.log.Count("[GatherFontTexts] Unable to get font name for ItemObjectHint from CComment in " +
                                 keyObject->GetPath() + "!"),
                  1u);
        for (const auto& text : texts) EXPECT_NE(text.second, "Key_HINT") << "left out without a font";
        for (const char* field : {"Pick Up Hint", "Hint text on switcher"}) {
            fonts.clear();
            EXPECT_TRUE(keyObject->GetTextFontName(field, 0, fonts, extra)) << field;
            EXPECT_EQ(fonts, std::vector<std::string>{"BlackBar" + zk::GetGameContentSuffix(0)}) << field;
        }
        fonts.clear();
        keyObject->GetTextFontName("Flight item texture", 0, fonts, extra);
        for (const std::string& font : fonts) EXPECT_EQ(font.rfind("BlackBar", 0), std::string::npos);
    }
    SObjectOptions66 options;
    options.comment = true;
    ItemObjectGame66 game(options);
    ASSERT_TRUE(game.entered);
    auto keyObject = game.Object("KeyObject");
    ASSERT_TRUE(keyObject);
    game.log.Clear();
    std::vector<std::pair<std::string, std::string>> texts;
    keyObject->GatherFontTexts(texts);
    EXPECT_EQ(game.log.Count("[GatherFontTexts] Unable to get font name for ItemObjectHint from CComment in " +
                             keyObject->GetPath() + "!"),
              0u);
    std::string font;
    ASSERT_TRUE(zk::CComment::GetMinorFontName(font));
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(font, std::string("Key_HINT"))), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(font, std::string("Key_SWITCHER"))), texts.end());
}

TEST(ItemObject, DeclarationAndCreationDefaults) {
    actiontest::ExpectDeclaredFields(
        {{"CItemObject",
          {{"Events.OnPickuping", zk::kFieldDropDown, ""},
           {"Events.OnPickup", zk::kFieldDropDown, ""},
           {"Item reference", 0, ""},
           {"Flight item texture", zk::kFieldResourceName, ""},
           {"Start rotation", 0, ""},
           {"Pick Up Hint", zk::kFieldDisplayedText, "Text to show, when this item is highlighted by HintSystem."},
           {"Hint text on switcher", zk::kFieldDisplayedText, ""},
           {"Resize On Flight End", 0, ""}}}});
    zk::ClassTypeInfoPtr type = zk::CItemObject::GetStaticTypeInfo();
    for (const char* name :
         {"ItemFlightEnd", "InsertItem", "UseOnObject", "UseObject", "ShowDraggedItem", "HideDraggedItem"})
        EXPECT_TRUE(type->FindFunction(name, nullptr)) << name;

    ItemObjectGame66 game;
    ASSERT_TRUE(game.entered);
    auto object = game.Object("LooseObject");
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(object->m_StartRotation, 0.0f);
    EXPECT_FALSE(object->m_ResizeOnFlightEnd);
    EXPECT_TRUE(object->m_FlightTexture.empty());
    EXPECT_FLOAT_EQ(object->GetFadeTime(), 0.35f);
    std::shared_ptr<zk::IProperty> pivot = object->FindProperty("Pivot In Center", "");
    ASSERT_TRUE(pivot);
    EXPECT_FALSE(pivot->GetBool());
    object->ApplyCreationDefaults();
    EXPECT_TRUE(pivot->GetBool()) << "a plain item object is created with its pivot in its centre";
}

TEST(ItemObject, TheFieldsComeBackFromTheFileAndItsTwin) {
    const zk::ClassTypeInfoPtr type = zk::CItemObject::GetStaticTypeInfo();
    projecttest::ExpectTextFieldsComeBack(type, {{"Flight item texture", "Items/fly66.png"},
                                                 {"Start rotation", "0.5"},
                                                 {"Pick Up Hint", "KEY_HINT66"},
                                                 {"Hint text on switcher", "KEY_SWITCHER66"},
                                                 {"Resize On Flight End", "1"}});
    EXPECT_TRUE(projecttest::IsResourceNameField(type, "Flight item texture"));
    EXPECT_FALSE(projecttest::IsResourceNameField(type, "Pick Up Hint"));
}

}  // namespace
}  // namespace itemobjecttest66

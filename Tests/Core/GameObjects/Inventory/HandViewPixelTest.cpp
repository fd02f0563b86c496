// The picture of the item in hand drawn by the engine's renderer on the
// device back end (real OpenGL through Mesa in a hidden window) and read
// back, with the pointer through the real input layer and a device profile
// whose "DragOffset" lifts a dragged picture off the finger: dragged and
// grabbed at the pointer plus the offset less the item's hotspot, as the
// small icon beside the pointer with item cursors on (a 200 x 100 picture
// in a 40 x 40 icon box: scale 0.2), on its slot when the gamepad took it,
// and nothing before anything was taken.

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace handviewpixeltest {
namespace {

using namespace zk;

constexpr int kHandViewWindowW = 400, kHandViewWindowH = 300;
using HandViewRgb = ZarnelTest::SPixelRgb;
constexpr HandViewRgb kHandViewRed{255, 0, 0}, kHandViewBlack{0, 0, 0};

// A w x h PNG of one opaque colour.
std::vector<uint8_t> HandViewPng(int w, int h, const HandViewRgb& colour) {
    std::vector<uint8_t> rgba, png;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), 255});
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

template <class T>
std::shared_ptr<T> HandViewMake(CHierarchy& map, const HierarchyObjectPtr& parent, const char* className,
                                const char* name) {
    CHierarchyObject* made = CHierarchyObject::From(map.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// The built-in device whose "DragOffset" is the one asked for.
std::shared_ptr<IDeviceTypeInfo> HandViewDevice(const char* offset) {
    for (const std::shared_ptr<IDeviceTypeInfo>& device : GetBuiltInDeviceTypes()) {
        const char* value = device ? device->GetValue("DragOffset") : nullptr;
        if (value && std::string(value).find(offset) != std::string::npos) return device;
    }
    return nullptr;
}

class HandViewPixels : public ::testing::Test {
protected:
    void SetUp() override {
        pixels.Folder().Write("key.png", HandViewPng(200, 100, kHandViewRed));
        ASSERT_TRUE(pixels.Open());
        device = HandViewDevice("-40:-40");
        ASSERT_TRUE(device) << "a device that lifts dragged pictures by (-40, -40)";
        previousDevice = GetDeviceTypeInfo();
        SetDeviceTypeInfo(device);
        input = CNewInput::Create();
        ASSERT_TRUE(input);
        source =
            std::make_shared<ZarnelTest::PointerInputSource>(vec2{float(kHandViewWindowW), float(kHandViewWindowH)});
        input->SetLowLevelInputSource(source);
        SetInput(input);
    }
    void TearDown() override {
        DropMap();
        SetInput(nullptr);
        if (input) input->SetLowLevelInputSource(nullptr);
        input.reset();
        SetDeviceTypeInfo(previousDevice);
    }

    // A scene with the bar, its slot at (300, 60) and the key in it.
    void MakeMap() {
        map = ZarnelTest::MakeHierarchy("HandView");
        HierarchyObjectPtr scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        ASSERT_TRUE(scene);
        bar = HandViewMake<CInventory>(*map, scene, "CInventory", "Inventory");
        key = HandViewMake<CItem>(*map, scene, "CItem", "Key");
        slot = HandViewMake<CInventorySlot>(*map, bar, "CInventorySlot", "Slot");
        ASSERT_TRUE(bar && key && slot);
        // The flight picture is the item's own texture; the slot shows no
        // icon for it, so only the picture of the hand is drawn.
        key->SetTextureName("key.png");
        key->m_HotspotOffset = vec2{6.0f, 4.0f};
        key->Hide();
        slot->SetPosition(vec2{300.0f, 60.0f});
        slot->SetWidth(64.0f);
        slot->SetHeight(64.0f);
        slot->m_Item = key;
        key->SetOwnerSlot(slot);
        map->LoadResources();
        map->EnterLocation();
    }
    void DropMap() {
        if (map) map->Finalize();
        map.reset();
        bar.reset();
        key.reset();
        slot.reset();
    }
    void PointAt(const vec2& at) {
        source->cursor = at;
        input->GetLowLevelInput()->MouseMove(at, 0);
        input->ProcessQueuedEvents(map);
        ASSERT_EQ(input->GetPointerPosition(), at);
    }
    void ExpectColour(const std::vector<uint32_t>& frame, const vec2& at, const HandViewRgb& colour, const char* what) {
        const int x = int(at.x), y = int(at.y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < kHandViewWindowW && y < kHandViewWindowH) << what;
        const HandViewRgb got = pixels.At(frame, x, y);
        EXPECT_LE(ZarnelTest::PixelDistance(got, colour), 6)
            << what << " at " << x << ", " << y << ": " << got.r << ", " << got.g << ", " << got.b;
    }

    // For points where the bar's own slot is drawn: not the picture.
    void ExpectNotColour(const std::vector<uint32_t>& frame, const vec2& at, const HandViewRgb& colour,
                         const char* what) {
        const HandViewRgb got = pixels.At(frame, int(at.x), int(at.y));
        EXPECT_GT(ZarnelTest::PixelDistance(got, colour), 60)
            << what << " at " << at.x << ", " << at.y << ": " << got.r << ", " << got.g << ", " << got.b;
    }

    ZarnelTest::CDevicePixelWindow pixels{"zarnel-hand-view-pixels", kHandViewWindowW, kHandViewWindowH};
    std::shared_ptr<IDeviceTypeInfo> device, previousDevice;
    std::shared_ptr<CNewInput> input;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CInventory> bar;
    std::shared_ptr<CItem> key;
    std::shared_ptr<CInventorySlot> slot;
};

TEST_F(HandViewPixels, TheDraggedPictureStandsAtThePointerPlusTheDragOffsetLessTheHotspot) {
    const vec2 pointer{250.0f, 180.0f};
    ASSERT_EQ(GetPortingManager()->GetDragOffset(), (vec2{-40.0f, -40.0f}));
    // The picture is 200 x 100: its centre at the pointer + (-40, -40) less
    // the hotspot (6, 4), so it spans x 104..304 and y 86..186.
    const vec2 centre{pointer.x - 40.0f - 6.0f, pointer.y - 40.0f - 4.0f};
    for (int state :
         {int(CInventory::kCursorMouseDrag), int(CInventory::kCursorOtherDrag), int(CInventory::kCursorMouseGrab)}) {
        SCOPED_TRACE(state);
        MakeMap();
        PointAt(pointer);
        bar->TakeItemFromBar(key, state);
        bar->ShowItemInHand();
        const std::vector<uint32_t> frame = pixels.Frame(*map);
        ExpectColour(frame, centre, kHandViewRed, "the picture's centre");
        ExpectColour(frame, vec2{centre.x - 95.0f, centre.y - 45.0f}, kHandViewRed, "near its top left corner");
        ExpectColour(frame, vec2{centre.x + 95.0f, centre.y + 45.0f}, kHandViewRed, "near its bottom right corner");
        ExpectColour(frame, vec2{centre.x + 106.0f, centre.y}, kHandViewBlack, "right of the picture");
        ExpectColour(frame, vec2{centre.x, centre.y + 56.0f}, kHandViewBlack, "below the picture");
        DropMap();
    }
}

TEST_F(HandViewPixels, WithItemCursorsTheGrabbedItemIsASmallIconBesideThePointer) {
    const vec2 pointer{120.0f, 150.0f};
    MakeMap();
    bar->m_ItemCursorsEnabled = true;
    bar->m_ItemCursorsGrabTime = 0.0f;
    bar->m_ItemCursorsIconSize = vec2{40.0f, 40.0f};
    bar->m_ItemCursorsIconOffset = vec2{3.0f, 5.0f};
    PointAt(pointer);
    bar->TakeItemFromBar(key, CInventory::kCursorMouseGrab);
    bar->ShowItemInHand();
    std::shared_ptr<CPanel> panel = bar->GetDragItemPanel();
    ASSERT_TRUE(panel);
    CHierarchyObject* found = CHierarchyObject::From(panel->FindChild("item_icon"));
    std::shared_ptr<CPanel> icon = found ? rtti_pointer_cast<CPanel>(found->GetSelf()) : nullptr;
    ASSERT_TRUE(icon);
    EXPECT_FLOAT_EQ(icon->GetScale().x, 0.2f) << "fitted by its larger side";
    EXPECT_FLOAT_EQ(icon->GetScale().y, 0.2f);
    // The icon's centre at (20 + 3, 10 + 5) from the pointer; it is 40 x 20.
    const vec2 centre{pointer.x + 23.0f, pointer.y + 15.0f};
    EXPECT_EQ(bar->ItemCursorPosition(), centre);
    const std::vector<uint32_t> frame = pixels.Frame(*map);
    ExpectColour(frame, centre, kHandViewRed, "the icon's centre");
    ExpectColour(frame, vec2{centre.x - 18.0f, centre.y - 8.0f}, kHandViewRed, "near its top left corner");
    ExpectColour(frame, vec2{centre.x + 24.0f, centre.y}, kHandViewBlack, "right of the icon");
    ExpectColour(frame, vec2{centre.x, centre.y + 14.0f}, kHandViewBlack, "below the icon");
    ExpectColour(frame, vec2{pointer.x - 40.0f - 6.0f, pointer.y - 40.0f - 4.0f}, kHandViewBlack,
                 "no picture where a drag would draw it");
}

TEST_F(HandViewPixels, TakenByTheGamepadThePictureStandsOnItsSlotAndBeforeAnyTakeNothingIsDrawn) {
    const vec2 pointer{60.0f, 250.0f};
    MakeMap();
    PointAt(pointer);
    ASSERT_EQ(key->GetSlotIconImage(), CItem::NoTexture());
    bar->ShowItemInHand();
    const std::vector<uint32_t> none = pixels.Frame(*map);
    for (const vec2& at : {pointer, vec2{pointer.x - 46.0f, pointer.y - 44.0f}})
        ExpectColour(none, at, kHandViewBlack, "nothing in hand");
    ExpectNotColour(none, slot->GetPositionAbsolute(), kHandViewRed, "nothing in hand over the slot");
    bar->TakeItemFromBar(key, CInventory::kCursorNone);
    EXPECT_EQ(bar->GetItemCursorState(), CInventory::kCursorNone) << "5 keeps the state";
    bar->ShowItemInHand();
    const std::vector<uint32_t> stillNone = pixels.Frame(*map);
    ExpectColour(stillNone, pointer, kHandViewBlack, "state 5 draws nothing");
    ExpectNotColour(stillNone, slot->GetPositionAbsolute(), kHandViewRed, "state 5 draws nothing on the slot");

    for (int state : {int(CInventory::kCursorGamepadSlot), int(CInventory::kCursorAnchored)}) {
        SCOPED_TRACE(state);
        bar->SetItemCursorState(state);
        bar->ShowItemInHand();
        const vec2 anchor = slot->GetPositionAbsolute();
        EXPECT_EQ(bar->ItemCursorPosition(), anchor);
        const std::vector<uint32_t> frame = pixels.Frame(*map);
        ExpectColour(frame, anchor, kHandViewRed, "the picture's centre on the slot");
        ExpectColour(frame, vec2{anchor.x - 90.0f, anchor.y + 40.0f}, kHandViewRed, "its lower left part");
        ExpectColour(frame, pointer, kHandViewBlack, "nothing at the pointer");
        bar->SetDraggedItemVisible(false);
        ExpectNotColour(pixels.Frame(*map), anchor, kHandViewRed, "hidden");
    }
}

}  // namespace
}  // namespace handviewpixeltest

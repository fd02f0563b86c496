// Inventory slots drawn by the engine's renderer on the device back end (real
// OpenGL through Mesa in a hidden window) and read back: the icon in the
// slot's display panel, the counter's label image and the composite item's
// indicator show at their places, each over the slot's own picture.

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace slotpixeltest {
namespace {

using namespace zk;

constexpr int kSlotWindowSize = 160;

using SlotRgb = ZarnelTest::SPixelRgb;

constexpr SlotRgb kSlotRed{255, 0, 0}, kSlotGreen{0, 255, 0}, kSlotBlue{0, 0, 255}, kSlotGrey{128, 128, 128};
constexpr SlotRgb kSlotBlack{0, 0, 0};

template <class T>
std::shared_ptr<T> SlotPixelMake(CHierarchy& map, const HierarchyObjectPtr& parent, const char* className,
                                 const char* name) {
    CHierarchyObject* made = CHierarchyObject::From(map.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

class SlotPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ZarnelTest::TempFolder& folder = pixels.Folder();
        folder.Write("slot.png", ZarnelTest::SolidColourPng(8, kSlotGrey));
        folder.Write("icon.png", ZarnelTest::SolidColourPng(16, kSlotRed));
        folder.Write("label.png", ZarnelTest::SolidColourPng(8, kSlotGreen));
        folder.Write("indicator.png", ZarnelTest::SolidColourPng(8, kSlotBlue));
        ASSERT_TRUE(pixels.Open());

        map = ZarnelTest::MakeHierarchy("Slots");
        HierarchyObjectPtr scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        ASSERT_TRUE(scene);
        bar = SlotPixelMake<CInventory>(*map, scene, "CInventory", "Inventory");
        ASSERT_TRUE(bar);
        bar->m_LabelBackgroundTexture = "label.png";
        bar->m_LabelMargin = vec2{6.0f, 6.0f};
        bar->m_LabelOffset = vec2{10.0f, 10.0f};
        bar->m_ActiveIndicatorTexture = "indicator.png";
        bar->m_InactiveIndicatorTexture = "indicator.png";
        key = SlotPixelMake<CItem>(*map, scene, "CItem", "Key");
        gear = SlotPixelMake<CItem>(*map, scene, "CItem", "Gear");
        ASSERT_TRUE(key && gear);
        key->Hide();
        gear->Hide();
        gear->SetType(EItemType::Composite);
        for (int i = 0; i < 2; ++i) {
            slots[i] = SlotPixelMake<CInventorySlot>(*map, bar, "CInventorySlot", i == 0 ? "SlotA" : "SlotB");
            ASSERT_TRUE(slots[i]);
            slots[i]->SetTextureName("slot.png");
            slots[i]->SetPosition(vec2{16.0f + 72.0f * float(i), 16.0f});
            slots[i]->SetWidth(64.0f);
            slots[i]->SetHeight(64.0f);
        }
        slots[0]->m_Item = key;
        key->SetOwnerSlot(slots[0]);
        slots[1]->m_Item = gear;
        gear->SetOwnerSlot(slots[1]);
        map->LoadResources();
        map->EnterLocation();
        slots[0]->SetDisplayTexture("icon.png");
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        bar.reset();
        key.reset();
        gear.reset();
        slots[0].reset();
        slots[1].reset();
    }

    std::vector<uint32_t> Frame() { return pixels.Frame(*map); }
    void ExpectColour(const std::vector<uint32_t>& frame, const vec2& at, const SlotRgb& colour, const char* what) {
        const int x = int(at.x), y = int(at.y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < kSlotWindowSize && y < kSlotWindowSize) << what;
        const SlotRgb got = pixels.At(frame, x, y);
        EXPECT_LE(ZarnelTest::PixelDistance(got, colour), 6)
            << what << " at " << x << ", " << y << ": " << got.r << ", " << got.g << ", " << got.b;
    }

    ZarnelTest::CDevicePixelWindow pixels{"zarnel-slot-pixels", kSlotWindowSize, kSlotWindowSize};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CInventory> bar;
    std::shared_ptr<CItem> key, gear;
    std::shared_ptr<CInventorySlot> slots[2];
};

TEST_F(SlotPixels, TheIconTheCounterLabelImageAndTheIndicatorShowOverTheSlot) {
    const std::vector<uint32_t> frame = Frame();
    CInventorySlot& a = *slots[0];
    CInventorySlot& b = *slots[1];
    ExpectColour(frame, a.LocalToGlobal(vec2{40.0f, 12.0f}, true), kSlotGrey, "the slot's own picture");
    ExpectColour(frame, vec2{4.0f, 4.0f}, kSlotBlack, "outside the slots");

    // The icon: the display panel, centred on the slot's origin.
    std::shared_ptr<CPanel> panel = a.GetDisplayPanel();
    ASSERT_TRUE(panel);
    ExpectColour(frame, panel->LocalToGlobal(vec2{8.0f, 8.0f}, true), kSlotRed, "the item's icon");

    // The label image in the slot's bottom corner, its size the text's plus
    // twice the margin, lifted by the bar's label offset.
    const std::shared_ptr<IGfxImage2D>& label = a.GetCounterBackground();
    ASSERT_TRUE(label && label->IsVisible());
    const zk::matrix4* at = label->GetTransform();
    ASSERT_TRUE(at);
    const vec2 labelCentre{at->m[12] + label->GetWidth() / 2.0f, at->m[13] + label->GetHeight() / 2.0f};
    ExpectColour(frame, a.LocalToGlobal(labelCentre, true), kSlotGreen, "the counter's label image");

    // The composite item's indicator, centred on the bar's anchor.
    const std::shared_ptr<IGfxImage2D>& indicator = b.GetCompositeIndicator();
    ASSERT_TRUE(indicator && indicator->IsVisible());
    ExpectColour(frame, b.LocalToGlobal(bar->m_ActionIndicatorPosition, true), kSlotBlue, "the indicator");
    ExpectColour(frame, b.LocalToGlobal(vec2{4.0f, 60.0f}, true), kSlotGrey, "the rest of the composite slot");
}

}  // namespace
}  // namespace slotpixeltest

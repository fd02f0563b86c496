// What the arrow needs before it draws: both ends and a texture; without
// one of them there is no mesh and neither the fader nor the waver runs.
// An inventory item as an end stands for the slot that holds it, so the
// arrow follows the slot. The mesh is the widget's own drawable and takes
// its blend mode, visibility and colour.

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tutorialarrowtest {
namespace {

TEST_F(TaWorld, TaEndsWithoutAnEndOrATextureNothingRuns) {
    const struct {
        const char* name;
        const char* clearedField;
    } cases[] = {
        {"no anchor", "Widgets.Anchor"},
        {"no target", "Widgets.Target"},
        {"no texture", "Texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = LoadArrow({100, 200}, {400, 200},
                               {{c.clearedField, ""},
                                {"Fader Settings.Active", "1"},
                                {"Fader Settings.Min Fade", "0.2"},
                                {"Fader Settings.Max Fade", "0.4"},
                                {"Waver Settings.Active", "1"},
                                {"Waver Settings.Frequency", "2"},
                                {"Waver Settings.Amplitude", "5"},
                                {"Waver Affected Fields.X", "1"}});
        ASSERT_TRUE(arrow);
        Frames(map, 30);
        EXPECT_FALSE(arrow->GetDrawable());
        EXPECT_EQ(arrow->GetFaderTime(), 0.0f);
        EXPECT_EQ(arrow->GetWaverTime(), 0.0f);
        EXPECT_EQ(arrow->GetColor().a, 1.0f) << "the fader left the alpha alone";
        EXPECT_EQ(arrow->GetWaverOutputs().x, 0.0f);
        EXPECT_EQ(arrow->GetWidth(), 100.0f) << "never laid out";
    }
}

TEST_F(TaWorld, TaEndsTheMeshIsTheWidgetsOwnDrawable) {
    auto arrow = LoadArrow({100, 200}, {400, 200}, {{"Alpha Blend Mode", "2"}});
    ASSERT_TRUE(arrow);
    const auto& drawables = arrow->GetGfx();
    ASSERT_TRUE(arrow->GetDrawable());
    EXPECT_EQ(std::count(drawables.begin(), drawables.end(), arrow->GetDrawable()), 1);
    EXPECT_EQ(TaReadMesh(*arrow).alphaMode, 2);
    // A later rebuild keeps the same drawable.
    const auto first = arrow->GetDrawable();
    Find<CWidget>(map, "Target")->SetPosition(vec2{500, 200});
    map->Update(0.016f);
    EXPECT_EQ(arrow->GetDrawable(), first);
    EXPECT_NEAR(TaReadMesh(*arrow).positions[5].x, 400.0f, 1e-3f);
    // Hidden and tinted: the rebuild hands both on.
    arrow->SetVisible(false);
    arrow->SetColor(color{1.0f, 0.5f, 0.25f, 0.75f});
    Find<CWidget>(map, "Target")->SetPosition(vec2{450, 200});
    map->Update(0.016f);
    const TaMesh mesh = TaReadMesh(*arrow);
    EXPECT_FALSE(mesh.visible);
    EXPECT_FLOAT_EQ(mesh.tint.g, 0.5f);
    EXPECT_FLOAT_EQ(mesh.tint.a, 0.75f);
}

TEST_F(TaWorld, TaEndsAnItemInASlotStandsForTheSlot) {
    std::shared_ptr<CHierarchy> built = NewMap("Inventory");
    HierarchyObjectPtr slot = Place(*built, "CInventorySlot", "Slot", {600, 650}, 64, 64);
    HierarchyObjectPtr item = Place(*built, "CItem", "Lamp", {10, 10}, 50, 50);
    auto* lamp = CHierarchyObject::From(item);
    ASSERT_TRUE(lamp);
    TaLink(*lamp, "Owner Slot", slot);
    HierarchyObjectPtr loose = Place(*built, "CItem", "Rope", {300, 100}, 50, 50);
    auto arrow = MakeArrow(*built, {0, 0}, {600, 200});
    ASSERT_TRUE(arrow);
    TaLink(*arrow, "Widgets.Anchor", item);
    TaLink(*arrow, "Widgets.Target", loose);
    map = WriteAndLoad(built, "inventory.morlmap");
    auto loaded = Find<CTutorialArrow>(map, "Arrow");
    auto heldIn = Find<CInventorySlot>(map, "Slot");
    ASSERT_TRUE(loaded && heldIn);
    ASSERT_TRUE(Find<CItem>(map, "Lamp")->GetOwnerSlot());

    EXPECT_EQ(loaded->GetAnchorPosition(), (vec2{600, 650})) << "the slot, not the item";
    EXPECT_EQ(loaded->GetTargetPosition(), (vec2{300, 100})) << "an item in no slot is itself";
    EXPECT_NEAR(loaded->LocalToGlobal(vec2{0, 20}, true).x, 600.0f, 0.01f);
    EXPECT_NEAR(loaded->LocalToGlobal(vec2{0, 20}, true).y, 650.0f, 0.01f);

    heldIn->SetPosition(vec2{700, 500});
    map->Update(0.016f);
    EXPECT_EQ(loaded->GetAnchorPosition(), (vec2{700, 500}));
    EXPECT_NEAR(loaded->LocalToGlobal(vec2{0, 20}, true).x, 700.0f, 0.01f);
    EXPECT_NEAR(loaded->LocalToGlobal(vec2{0, 20}, true).y, 500.0f, 0.01f);
    EXPECT_NEAR(loaded->GetWidth(), TaLength(vec2{400, 400}), 0.01f);
}

}  // namespace
}  // namespace tutorialarrowtest

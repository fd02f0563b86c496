// The bar's items in a saved game: items collected into the bar's row (a
// plain one, a multiple one with three instances, parts two of three) and a
// composite item between its states, saved to the profile's package file by
// the project's own save and loaded by a project opened anew: the slots,
// their counter texts, the items' "Owner Slot", the composite item's
// "Composite State" with its state picture in the slot and the composite
// indicator come back.

#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/InventoryBar.h"

#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using zk::EItemObjectState;
using zk::EItemType;

constexpr char kFlowActiveIndicator65[] = "Inv/active65.png";
constexpr char kFlowInactiveIndicator65[] = "Inv/inactive65.png";

// garden.morlmap: the bar "Inventory" with its row, the items Key
// (plain), Coin (multiple, five to find), Gear (three parts) and Vase
// (composite of three states, built in the zoom VaseZoom).
struct SFlowSaveGarden65 {
    SFlowSaveGarden65() {
        FileBuilder garden;
        auto scene = garden.Add<zk::CNonWideScene2D>("Scene");
        std::shared_ptr<zk::CInventory> bar = AddInventoryBar(garden, "Inventory", scene);
        bar->m_ActiveIndicatorTexture = kFlowActiveIndicator65;
        bar->m_InactiveIndicatorTexture = kFlowInactiveIndicator65;
        auto key = garden.Add<zk::CItem>("Key", scene);
        key->m_IconImage = "key65.png";
        auto coin = garden.Add<zk::CItem>("Coin", scene);
        coin->m_Type = static_cast<int32_t>(EItemType::Multiple);
        coin->m_InstancesLeft = 5;
        coin->m_IconImage = "coin65.png";
        auto gear = garden.Add<zk::CItem>("Gear", scene);
        gear->m_Type = static_cast<int32_t>(EItemType::Parts);
        gear->m_PartsNeeded = 3;
        gear->m_InstancesLeft = 3;
        gear->m_IconImage = "gear65.png";
        auto zoom = garden.Add<zk::CZoomContent>("VaseZoom", scene);
        auto vase = garden.Add<zk::CItem>("Vase", scene);
        vase->m_Type = static_cast<int32_t>(EItemType::Composite);
        vase->m_IconImage = "vase65.png";
        vase->m_TargetZoom = zoom;
        const std::pair<const char*, const char*> states[] = {
            {"Broken vase", "broken65.png"}, {"Glued vase", "glued65.png"}, {"Painted vase", "painted65.png"}};
        int index = 0;
        for (const auto& [name, texture] : states) {
            auto state = garden.Add<zk::CCompositeItemState>("Composite Item States_" + std::to_string(index++), vase);
            state->m_StateName = name;
            state->m_StateTexture = texture;
        }
        garden.Save(game.world.Game(), "garden.morlmap");
        Load();
    }
    ::testing::AssertionResult Load() {
        ::testing::AssertionResult loaded = game.OpenAndLoadGame();
        if (!loaded) return loaded;
        if (!Map()) return ::testing::AssertionFailure() << "no garden";
        Map()->EnterLocation();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult SaveAndReload() {
        ::testing::AssertionResult saved = game.SaveAndClose();
        return saved ? Load() : saved;
    }
    std::shared_ptr<zk::CHierarchy> Map() const { return game.Map("garden.morlmap"); }
    // Hierarchy updates of the garden: the slots show their counters there.
    void Frames(int count) const {
        for (int i = 0; i < count; ++i)
            if (std::shared_ptr<zk::CHierarchy> map = Map()) map->Update(0.05f);
    }
    std::shared_ptr<zk::CInventory> Bar() const { return FindAs<zk::CInventory>(Map(), "Inventory"); }
    std::shared_ptr<zk::CItem> Item(const std::string& name) const { return FindAs<zk::CItem>(Map(), name); }
    void Collect(const std::string& name, int times) const {
        std::shared_ptr<zk::CItem> item = Item(name);
        ASSERT_TRUE(item) << name;
        zk::SItemCollectRequest request;
        request.flags = zk::SItemCollectRequest::kInstant;
        for (int i = 0; i < times; ++i) ASSERT_TRUE(item->Collect(request)) << name << " " << i;
    }

    GameContentWorld game;
};

// What a slot of the row shows for its item.
struct SFlowSlotView65 {
    std::string item;
    std::string picture;
    std::string counter;  // empty: no counter shown
    int32_t instances;
};

std::vector<SFlowSlotView65> FlowSlotViews65(const SFlowSaveGarden65& garden) {
    std::vector<SFlowSlotView65> views;
    garden.Frames(2);
    std::shared_ptr<zk::CInventory> bar = garden.Bar();
    if (!bar) return views;
    bar->SortSlots();
    for (const std::shared_ptr<zk::CSlotBase>& base : bar->GetSlots()) {
        auto slot = zk::rtti_pointer_cast<zk::CInventorySlot>(base);
        std::shared_ptr<zk::CItem> item = slot ? slot->GetSlotItem() : nullptr;
        if (!item) continue;
        SFlowSlotView65 view{item->GetName(), "", "", item->GetInstancesCollected()};
        if (std::shared_ptr<zk::CPanel> panel = slot->GetDisplayPanel()) view.picture = panel->GetTextureName();
        const std::shared_ptr<zk::IGfxText2D>& counter = slot->GetCounterLabel();
        if (counter && counter->IsVisible()) view.counter = counter->GetText();
        EXPECT_EQ(item->GetOwnerSlot(), slot) << item->GetName() << ": \"Owner Slot\" is its slot";
        EXPECT_EQ(item->GetObjectState(), EItemObjectState::InInventory) << item->GetName();
        views.push_back(view);
    }
    return views;
}

void PrintTo(const SFlowSlotView65& view, std::ostream* out) {
    *out << view.item << " [" << view.picture << "] \"" << view.counter << "\" x" << view.instances;
}

bool operator==(const SFlowSlotView65& a, const SFlowSlotView65& b) {
    return a.item == b.item && a.picture == b.picture && a.counter == b.counter && a.instances == b.instances;
}

TEST(InventoryFlowSave, TheBarsItemsTheirCountersAndAMidStageCompositeComeBackFromTheSavedGame) {
    SFlowSaveGarden65 garden;
    ASSERT_TRUE(garden.Bar());
    ASSERT_EQ(zk::CInventory::GetInstance(), garden.Bar());
    garden.Collect("Key", 1);
    garden.Collect("Coin", 3);
    garden.Collect("Gear", 2);
    garden.Collect("Vase", 1);
    auto vase = garden.Item("Vase");
    ASSERT_TRUE(vase);
    vase->SetCompositeState(1);
    const std::vector<SFlowSlotView65> expected = {
        {"Key", "key65.png", "", 1},
        {"Coin", "coin65.png", "3", 3},
        {"Gear", "gear65.png", "2/3", 2},
        {"Vase", "glued65.png", "", 1},
    };
    ASSERT_EQ(FlowSlotViews65(garden), expected) << "before the save";
    std::vector<std::string> slotNames;
    for (const std::string& name : {"Key", "Coin", "Gear", "Vase"})
        slotNames.push_back(garden.Item(name)->GetOwnerSlot()->GetName());
    vase.reset();

    ASSERT_TRUE(garden.SaveAndReload());
    ASSERT_TRUE(garden.Bar());
    EXPECT_EQ(garden.Bar()->GetSlots().size(), static_cast<size_t>(zk::CInventoryBase::kRowSlotCount));
    EXPECT_EQ(FlowSlotViews65(garden), expected) << "after the load";
    int index = 0;
    for (const std::string& name : {"Key", "Coin", "Gear", "Vase"}) {
        auto item = garden.Item(name);
        ASSERT_TRUE(item && item->GetOwnerSlot()) << name;
        EXPECT_EQ(item->GetOwnerSlot()->GetName(), slotNames[index++]) << name;
    }
    vase = garden.Item("Vase");
    EXPECT_EQ(vase->GetCompositeState(), 1u);
    EXPECT_EQ(vase->GetCompositeStateName(), "Glued vase");
    EXPECT_EQ(vase->GetType(), EItemType::Composite) << "still being assembled";
    const std::shared_ptr<zk::IGfxImage2D>& indicator = vase->GetOwnerSlot()->GetCompositeIndicator();
    ASSERT_TRUE(indicator) << "the composite indicator is back";
    EXPECT_TRUE(indicator->GetTextureName() == kFlowActiveIndicator65 ||
                indicator->GetTextureName() == kFlowInactiveIndicator65)
        << indicator->GetTextureName();
    EXPECT_FALSE(garden.Item("Key")->GetOwnerSlot()->GetCompositeIndicator()) << "plain items have none";

    // The game goes on from there: one more coin counts on.
    garden.Collect("Coin", 1);
    EXPECT_EQ(garden.Item("Coin")->GetInstancesCollected(), 4);
    EXPECT_EQ(garden.Item("Coin")->GetOwnerSlot()->GetCounterLabel()->GetText(), "4");
}

}  // namespace
}  // namespace projecttest

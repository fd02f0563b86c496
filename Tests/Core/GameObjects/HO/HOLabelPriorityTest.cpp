// The inventory's labels sorted by item priority on a real map file: items of
// one name with different priorities and names sharing a priority are
// reported with the texts the designers know, the last priority of a name is
// taken, and the game goes on to its win.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

struct SHlpItem {
    const char* object;
    const char* name;
    uint32_t priority;
};
// Key1 opens "Key" at 1, Cup shares that 1, Key2 gives "Key" its 4.
const SHlpItem kHlpItems[] = {{"Key1", "Key", 1}, {"Cup", "Cup", 1}, {"Key2", "Key", 4}};

void LayOutHlp(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Shelf", "shelf.morlmap");
    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("ShelfLevel");
    auto inventory = map.Add<zk::CHOInventory>("Inv", level);
    inventory->m_LabelsArea = map.Add<zk::CPanel>("Labels", inventory);
    auto scene = map.Add<zk::CHOInstance>("Shelf", level);
    map.Add<zk::CCondition>("Conditions_Never", scene);
    auto root = map.Add<zk::CPanel>("ShelfRoot", level);
    scene->m_HOSceneRoot = root;
    scene->m_RequiredItemsCount = 3;
    scene->m_UsePrioritySorting = true;
    for (const SHlpItem& row : kHlpItems) {
        auto item = map.Add<zk::CHOItem>(row.object, root);
        item->m_ItemName = row.name;
        item->m_ItemPriority = row.priority;
        item->SetInstanceOwner(scene);
    }
    map.Save(layout.folder, "shelf.morlmap");
}

TEST(HOLabelPriority, ConflictingPrioritiesAreReportedTheLastIsTakenAndTheGameGoesOn) {
    MapGame game(LayOutHlp);
    ASSERT_TRUE(game.Enter("Shelf"));
    auto scene = game.In<zk::CHOInstance>("Shelf");
    auto inventory = game.In<zk::CHOInventory>("Inv");
    ASSERT_TRUE(scene && inventory);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(scene, {"OnWin"}));
    LogCapture log;
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    EXPECT_EQ(log.Count("HOItemID Cup has same priority as HOITemID Key! This is probably an error!"), 1u);
    EXPECT_EQ(log.Count("HOItem with same ID = Key have different priority! Last object priority will be taken."), 1u);
    auto effects = std::dynamic_pointer_cast<zk::CHOStdEffects>(inventory->GetEffects());
    ASSERT_TRUE(effects);
    std::vector<std::pair<std::string, uint32_t>> placed;
    for (const auto& label : effects->GetPlacedLabels()) placed.emplace_back(label.label->GetCaption(), label.priority);
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, uint32_t>>{{"Key 0/2", 4}, {"Cup", 1}}));

    for (const SHlpItem& row : kHlpItems) {
        auto item = game.In<zk::CHOItem>(row.object);
        item->PickItem();
        if (!item->IsItemInInventory()) item->PerformOnFinishedFlightToInventory();
    }
    EXPECT_EQ(scene->m_FoundItems, 3);
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Shelf.OnWin"});
    EXPECT_EQ(log.Count("Ho Item: Trying to pick item which can not be picked"), 0u);
}

}  // namespace
}  // namespace projecttest

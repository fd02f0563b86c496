// The hint effects against the real inventory bar of the hints' game: a
// use-item hint whose item sits in the bar hands the item to the bar, which
// fires its "OnHint"; an item still lying in the scene leaves the bar alone.
// Both point the highlight at the object the item is used on.

#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Tests/Support/Game/HintWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Notes = std::vector<std::string>;

std::shared_ptr<zk::SHintData> ReUseItemRecord(const std::shared_ptr<zk::CItem>& item,
                                               const std::shared_ptr<zk::CHierarchyObject>& object) {
    auto record = std::make_shared<zk::SHintData>();
    record->kind = zk::SHintData::UseItemOnObject;
    record->item = item;
    record->object = object;
    return record;
}

// The highlight's pending target is the object's position.
void ReExpectHighlightAt(const std::shared_ptr<zk::CHierarchyObject2D>& object) {
    zk::vec2 target;
    ASSERT_TRUE(zk::CHighLight::TakePendingFlashlightPoint(target));
    EXPECT_NEAR(target.x, object->GetPositionAbsolute().x, 0.01f);
    EXPECT_NEAR(target.y, object->GetPositionAbsolute().y, 0.01f);
}

TEST(ReEffectsBar, AnItemInTheRealBarFiresTheBarsOnHintAndOneInTheSceneDoesNot) {
    LogCapture log;
    hintworld::SHintWorldOptions options;
    options.extra = [](hintworld::SHintWorldFiles& files) {
        zk::HierarchyObjectPtr bar = FindNamed(files.hud.Get(), "Inventory");
        ASSERT_TRUE(bar);
        AddLogNote(files.hud, "OnHint_note", bar, "bar hinted");
    };
    hintworld::HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto key = world.In<zk::CItem>("Key");
    auto lever = world.In<zk::CHierarchyObject2D>("Lever");
    ASSERT_TRUE(key && lever);
    zk::CHintEffects& effects = world.hints->GetHintEffects();
    zk::vec2 stale;
    zk::CHighLight::TakePendingFlashlightPoint(stale);

    // An item in the scene holds its item object as its "Owner Slot".
    ASSERT_FALSE(key->IsInSlot()) << "the key still lies in its close-up";
    effects.ShowFoundHint({ReUseItemRecord(key, lever)}, nullptr);
    EXPECT_EQ(LogNotes(log), Notes{}) << "an item outside the bar leaves the bar alone";
    ReExpectHighlightAt(lever);

    ASSERT_TRUE(world.Stock(key));
    ASSERT_TRUE(key->IsInSlot());
    effects.ShowFoundHint({ReUseItemRecord(key, lever)}, nullptr);
    EXPECT_EQ(LogNotes(log), (Notes{"bar hinted"})) << "the bar's own hint for its item";
    ReExpectHighlightAt(lever);
}

}  // namespace
}  // namespace projecttest

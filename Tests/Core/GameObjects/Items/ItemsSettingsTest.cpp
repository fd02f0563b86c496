// The items settings on real map files through the real project: found in
// the tree of the object that asks, the first of the tree winning, then
// remembered for every later asker while it lives, and searched for again
// once it is gone.

#include "Tests/Core/GameObjects/Items/LookWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Items/ItemsSettings.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace looktest {
namespace {

using zk::CItemsSettings;

TEST(LookItemsSettings, WithoutSettingsInTheTreeThereAreNoneUntilSomeAppear) {
    LookGame game([](LookMap& map) { map.Add<zk::CWidget>("Asker"); });
    ASSERT_TRUE(game.entered);
    auto asker = game.Find<zk::CWidget>("Asker");
    ASSERT_TRUE(asker);
    EXPECT_FALSE(CItemsSettings::GetInstance(asker->GetObjectSelf()));
    EXPECT_FALSE(CItemsSettings::GetInstance(nullptr));

    // Nothing was remembered: settings made later are found by the next
    // look-up, at their defaults.
    zk::CHierarchy* map = asker->GetHierarchyRaw();
    ASSERT_TRUE(map);
    zk::HierarchyObjectPtr made = map->CreateObject(CItemsSettings::GetStaticTypeInfo(), "Late", map->GetRoot());
    ASSERT_TRUE(made);
    std::shared_ptr<CItemsSettings> found = CItemsSettings::GetInstance(asker->GetObjectSelf());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetName(), "Late");
    EXPECT_TRUE(found->IsDraggedItemHighlightOverAE());
}

TEST(LookItemsSettings, TheFirstOfTheTreeWinsAndServesEveryAskerWhileItLives) {
    LookGame game([](LookMap& map) {
        auto folder = map.Add<zk::CHierarchyObject>("Folder");
        auto first = map.Add<CItemsSettings>("First", folder->GetObjectSelf());
        ZarnelTest::SetField(*first, "Dragged item highlight over AE", "false");
        map.Add<CItemsSettings>("Second");
        map.Add<zk::CWidget>("Asker");
    });
    ASSERT_TRUE(game.entered);
    auto asker = game.Find<zk::CWidget>("Asker");
    auto first = game.Find<CItemsSettings>("First");
    auto second = game.Find<CItemsSettings>("Second");
    std::shared_ptr<zk::CDialog> menu = game.Dialog("Menu");
    ASSERT_TRUE(asker && first && second && menu);
    EXPECT_FALSE(first->IsDraggedItemHighlightOverAE());
    EXPECT_TRUE(second->IsDraggedItemHighlightOverAE());

    EXPECT_EQ(CItemsSettings::GetInstance(asker->GetObjectSelf()), first);
    // Remembered: askers of another tree, or none at all, get it too.
    EXPECT_EQ(CItemsSettings::GetInstance(menu->GetObjectSelf()), first);
    EXPECT_EQ(CItemsSettings::GetInstance(nullptr), first);
    EXPECT_EQ(CItemsSettings::GetInstance(second->GetObjectSelf()), first);

    // Once it is gone, the next look-up searches the asker's tree again.
    zk::CHierarchy* map = asker->GetHierarchyRaw();
    ASSERT_TRUE(map);
    map->DestroyObject(first->GetObjectSelf());
    first.reset();
    EXPECT_FALSE(game.In<CItemsSettings>("First"));
    EXPECT_FALSE(CItemsSettings::GetInstance(menu->GetObjectSelf()));
    EXPECT_FALSE(CItemsSettings::GetInstance(nullptr));
    EXPECT_EQ(CItemsSettings::GetInstance(asker->GetObjectSelf()), second);
    EXPECT_EQ(CItemsSettings::GetInstance(nullptr), second);

    map->DestroyObject(second->GetObjectSelf());
    second.reset();
    EXPECT_FALSE(CItemsSettings::GetInstance(asker->GetObjectSelf()));
}

TEST(LookItemsSettings, TheClassDeclaresItsOneSwitch) {
    actiontest::ExpectDeclaredFields({{"CItemsSettings", {{"Dragged item highlight over AE", 0, ""}}}});
    EXPECT_EQ(CItemsSettings::GetStaticTypeInfo()->GetBaseClass(), zk::CHierarchyObject::GetStaticTypeInfo());
}

}  // namespace
}  // namespace looktest

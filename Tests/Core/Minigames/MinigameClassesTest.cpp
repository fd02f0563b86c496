// The wing's two reflected classes, as the registry knows them and as a
// hierarchy makes them from data, and the minigame element base on a real
// widget that is destroyed under it.

#include "Tests/Core/Minigames/MinigameStage.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/BaseMinigameElement.h"
#include "Core/Source/Minigames/Core/LinePath.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Minigames/Core/PathWalker.h"
#include "Core/Source/Minigames/Core/Rotator.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace minigametest {
namespace {

using zk::vec2;

TEST(MinigameClasses, RegisterOnTheGameObjectWithoutFlags) {
    for (const char* name : {"CBaseMinigame", "CBaseInteractiveObject"}) {
        SCOPED_TRACE(name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type);
        EXPECT_TRUE(type->IsRegistered());
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass(), zk::CGameObject::GetStaticTypeInfo());
        EXPECT_EQ(type->GetClassFlags(), 0u);
    }
}

TEST(MinigameClasses, AHierarchyMakesThemByNameWithAnEmptyAnimatorList) {
    auto map = ZarnelTest::MakeHierarchy("KitAnimClasses");
    auto minigame = zk::rtti_pointer_cast<zk::CBaseMinigame>(
        std::static_pointer_cast<zk::CRttiClass>(map->CreateObject("CBaseMinigame", "Game", nullptr)));
    auto object = zk::rtti_pointer_cast<zk::CBaseInteractiveObject>(
        std::static_pointer_cast<zk::CRttiClass>(map->CreateObject("CBaseInteractiveObject", "Rings", nullptr)));
    ASSERT_TRUE(minigame && object);
    EXPECT_TRUE(minigame->GetAnimators().IsEmpty());
    EXPECT_TRUE(object->GetAnimators().IsEmpty());
    float remaining = 0.0f;
    EXPECT_FALSE(minigame->IsBusy(remaining));
    EXPECT_FALSE(object->IsBusy(remaining));
    map->Finalize();
}

// The object at the path of child names under the root, as T.
template <class T>
std::shared_ptr<T> Find(zk::CHierarchy& map, std::initializer_list<const char*> names) {
    zk::HierarchyObjectPtr object = map.GetRoot();
    for (const char* name : names) object = object ? object->FindChild(name) : nullptr;
    return zk::rtti_pointer_cast<T>(std::static_pointer_cast<zk::CRttiClass>(object));
}

TEST(MinigameClasses, AMapFileKeepsThemAndTheirPiecesAnimateAfterLoading) {
    ZarnelTest::TempFolder folder("kitanim");
    ASSERT_TRUE(folder.Made());
    {
        auto map = ZarnelTest::MakeHierarchy("KitAnimSaved");
        auto game = map->CreateObject("CBaseMinigame", "Game", nullptr);
        auto rings = map->CreateObject("CBaseInteractiveObject", "Rings", nullptr);
        auto tile = zk::rtti_pointer_cast<zk::CHierarchyObject2D>(
            std::static_pointer_cast<zk::CRttiClass>(map->CreateObject("CHierarchyObject2D", "Tile", game)));
        ASSERT_TRUE(game && rings && tile);
        map->CreateObject("CHierarchyObject2D", "Ring", rings);
        tile->SetPosition(vec2{3, 4});
        ASSERT_TRUE(map->Save(folder / "puzzle.morlmap", ""));
        map->Finalize();
    }
    auto map = ZarnelTest::MakeHierarchy("KitAnimLoaded");
    ASSERT_TRUE(map->Load(folder / "puzzle.morlmap", true));
    auto game = Find<zk::CBaseMinigame>(*map, {"Game"});
    auto rings = Find<zk::CBaseInteractiveObject>(*map, {"Rings"});
    auto tile = Find<zk::CHierarchyObject2D>(*map, {"Game", "Tile"});
    auto ring = Find<zk::CHierarchyObject2D>(*map, {"Rings", "Ring"});
    ASSERT_TRUE(game && rings && tile && ring);
    EXPECT_EQ(tile->GetPosition(), (vec2{3, 4}));
    game->MoveObjectAlongPath(tile, zk::CLinePath(1.0f, vec2{10, 0}), 0.0f);
    rings->RotateObject(ring, 2.0f, 1.0f, 0.0f);
    map->UpdateHierarchy(map->GetRoot(), 0.5f);
    EXPECT_NEAR(tile->GetPosition().x, 8.0f, 1e-4f);
    EXPECT_NEAR(ring->GetRotation(), 1.0f, 1e-5f);
    map->Finalize();
}

TEST(MinigameElement, ReachesItsPieceWhileItLives) {
    MinigameStage<zk::CBaseMinigame> stage;
    auto widget = zk::rtti_pointer_cast<zk::CMinigameObject>(
        std::static_pointer_cast<zk::CRttiClass>(stage.map->CreateObject("CMinigameObject", "Tile", stage.owner)));
    ASSERT_TRUE(widget);
    stage.owner->SetPosition(vec2{100, 0});
    widget->SetPosition(vec2{5, 6});
    widget->SetWidth(30.0f);
    widget->SetHeight(40.0f);
    std::weak_ptr<zk::CMinigameObject> watch = widget;
    zk::CBaseMinigameElement element(widget);
    EXPECT_EQ(element.GetObject(), widget);
    EXPECT_FALSE(element.IsObjectExpired());
    EXPECT_EQ(element.GetPosition(), (vec2{105, 6})) << "absolute";
    element.SetPosition(vec2{120, 10});
    EXPECT_EQ(widget->GetPosition(), (vec2{20, 10}));
    EXPECT_FLOAT_EQ(element.GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(element.GetHeight(), 40.0f);
    EXPECT_FALSE(element.IsMatched());
    EXPECT_EQ(element.GetOverCursorType(), 0);
    element.DisableObject();
    EXPECT_FALSE(widget->IsInputEnabled());
    element.EnableObject();
    EXPECT_TRUE(widget->IsInputEnabled());

    stage.map->DestroyObject(std::static_pointer_cast<zk::IHierarchyObject>(widget));
    widget.reset();
    EXPECT_TRUE(watch.expired()) << "the element does not keep its piece alive";
    EXPECT_TRUE(element.IsObjectExpired());
    EXPECT_EQ(element.GetObject(), nullptr);
    EXPECT_EQ(element.GetPosition(), (vec2{0, 0}));
    EXPECT_FLOAT_EQ(element.GetWidth(), 0.0f);
    element.SetPosition(vec2{1, 1});
    element.EnableObject();
    element.DisableObject();
}

}  // namespace
}  // namespace minigametest

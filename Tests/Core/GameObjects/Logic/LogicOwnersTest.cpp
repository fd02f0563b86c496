// Logic objects as the owners of their actions and through the registry: an
// action finds the game object or zoom content it lies in through folders,
// none under a plain button; each class comes back from the writer and the
// loader as its constructor left it.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace logictest {
namespace {

TEST(GOOwners, ActionsFindTheirLogicObjectThroughFoldersAndNoneUnderAPlainButton) {
    actiontest::ActionWorld world;
    zk::HierarchyObjectPtr chest = world.Add("CGameObject", "Chest");
    zk::HierarchyObjectPtr folder = world.Add("CHierarchyObject", "Folder", chest);
    zk::HierarchyObjectPtr deeper = world.Add("CHierarchyObject", "Deeper", folder);
    world.Add("CLogDebugInfoAction", "OnClick_InChest", chest);
    world.Add("CLogDebugInfoAction", "InFolders", deeper);
    zk::HierarchyObjectPtr zoom = world.Add("CZoomContent", "Zoom");
    world.Add("CLogDebugInfoAction", "InZoom", world.Add("CHierarchyObject", "ZoomFolder", zoom));
    zk::HierarchyObjectPtr button = world.Add("CButton", "Button", chest);
    world.Add("CLogDebugInfoAction", "UnderButton", button);
    world.Add("CLogDebugInfoAction", "AtRoot");
    ASSERT_TRUE(world.SaveAndLoad());

    struct SCase {
        const char* action;
        const char* owner;  // empty: none
    };
    const SCase cases[] = {
        {"OnClick_InChest", "Chest"}, {"InFolders", "Chest"}, {"InZoom", "Zoom"}, {"UnderButton", ""}, {"AtRoot", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.action);
        auto action = world.FindAs<zk::CActionLogic>(c.action);
        ASSERT_TRUE(action);
        std::shared_ptr<zk::CLogicObject> owner = action->FindOwnerObject();
        if (*c.owner)
            EXPECT_EQ(owner, world.FindAs<zk::CLogicObject>(c.owner));
        else
            EXPECT_FALSE(owner);
    }
}

TEST(GOOwners, TheLogicClassesComeBackFromTheRegistryAsTheirConstructorsLeaveThem) {
    for (const char* className : {"CLogicObject", "CGameObject", "CZoomContent"}) {
        SCOPED_TRACE(className);
        actiontest::ExpectClassRoundTrip(className);
    }
}

}  // namespace
}  // namespace logictest

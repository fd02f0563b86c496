// Linked into two test programs that name the scene layer (which defines the
// fly-to action) and the highlights wing (which defines the highlight-spot
// move built on it) in opposite orders: in both, once the registry has run,
// the move registers below the fly-to action, itself below the action base.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

namespace actobjtest {
namespace {

TEST(ActObjLinkOrder, TheHighlightSpotMoveRegistersBelowTheFlyToActionWhateverTheLibraryOrder) {
    zk::CRTTISystem::RegisterStaticTypes();
    const zk::ClassTypeInfoPtr move = zk::CRTTISystem::FindType("CMoveHLSpotAction", false);
    const zk::ClassTypeInfoPtr flyTo = zk::CRTTISystem::FindType("CFlyToAction", false);
    const zk::ClassTypeInfoPtr action = zk::CRTTISystem::FindType("CActionLogic", false);
    ASSERT_TRUE(move && flyTo && action);
    for (const zk::ClassTypeInfoPtr& type : {move, flyTo, action}) {
        EXPECT_TRUE(type->IsRegistered()) << type->GetName();
        EXPECT_TRUE(type->IsInitialized()) << type->GetName();
    }
    EXPECT_EQ(move->GetBaseClass(), flyTo);
    EXPECT_EQ(flyTo->GetBaseClass(), action);
    EXPECT_EQ(move->GetDepth(), flyTo->GetDepth() + 1);
    EXPECT_TRUE(move->IsKindOf(action.get()));
    // The fly-to action's fields come first, as for any base.
    ASSERT_GE(move->GetFieldCount(), flyTo->GetFieldCount());
    for (size_t i = 0; i < flyTo->GetFieldCount(); ++i)
        EXPECT_EQ(move->GetField(i)->GetFullName(), flyTo->GetField(i)->GetFullName());
    std::shared_ptr<zk::CRttiClass> object;
    move->CreateInstance(object, zk::NewGuid(), "Move");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->IsKindOf(flyTo.get()));
}

}  // namespace
}  // namespace actobjtest

// The registry's view of the collectible classes: their bases, their own
// fields in declaration order with their editor flags, the collectible's
// trigger and the group panel's registered method after the inherited ones,
// the event drop-down, and the constructors' defaults.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleGroupPanel.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleItemPanel.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clttest {
namespace {

TEST(CltDeclaration, TheClassesDeclareTheirOwnFieldsInOrderWithTheirFlags) {
    actiontest::ExpectDeclaredFields({
        {"CCollectible", {{"Already seen", zk::kFieldFlag1, ""}}},
        {"CCollectibleGroupPanel", {}},
        {"CCollectibleItemPanel",
         {{"Collectible", 0, "Select a Collectible object to be presented by this object."},
          {"Events.OnFirstShow", zk::kFieldDropDown,
           "This event will be invokend during first visit to this location after collecting connected "
           "collectible."}}},
    });
}

TEST(CltDeclaration, EachClassStandsOnItsAchievementBase) {
    const struct {
        zk::ClassTypeInfoPtr type;
        const char* base;
    } rows[] = {
        {zk::CCollectible::GetStaticTypeInfo(), "CEventAchievement"},
        {zk::CCollectibleGroupPanel::GetStaticTypeInfo(), "CAchievementGroupPanel"},
        {zk::CCollectibleItemPanel::GetStaticTypeInfo(), "CAchievementItemPanel"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(row.type);
        SCOPED_TRACE(row.type->GetName());
        EXPECT_EQ(zk::CRTTISystem::FindType(row.type->GetName(), false), row.type) << "registered under its name";
        const zk::ClassTypeInfoPtr base = row.type->GetBaseClass();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->GetName(), row.base);
        EXPECT_EQ(row.type->GetFields().size(), base->GetFields().size() + row.type->GetOwnFields().size());
        for (const auto& field : base->GetFields())
            EXPECT_EQ(row.type->FindField(field->GetFullName()), field) << "inherited as it is: " << field->GetFullName();
    }
}

TEST(CltDeclaration, TheTriggerAndTheMethodComeAfterTheInheritedOnes) {
    const zk::ClassTypeInfoPtr& collectible = zk::CCollectible::GetStaticTypeInfo();
    const zk::ClassTypeInfoPtr& group = zk::CCollectibleGroupPanel::GetStaticTypeInfo();
    ASSERT_TRUE(collectible && group);
    ASSERT_EQ(collectible->GetOwnTriggers().size(), 1u);
    EXPECT_EQ(collectible->GetOwnTriggers()[0]->GetName(), "OnCollected");
    ASSERT_FALSE(collectible->GetTriggers().empty());
    EXPECT_EQ(collectible->GetTriggers().back(), collectible->GetOwnTriggers()[0]);
    EXPECT_TRUE(collectible->GetOwnFunctions().empty());
    ASSERT_EQ(group->GetOwnFunctions().size(), 1u);
    EXPECT_EQ(group->GetOwnFunctions()[0]->GetName(), "OnCollected");
    ASSERT_FALSE(group->GetFunctions().empty());
    EXPECT_EQ(group->GetFunctions().back(), group->GetOwnFunctions()[0]);
    EXPECT_TRUE(group->GetOwnTriggers().empty());
    const zk::ClassTypeInfoPtr& item = zk::CCollectibleItemPanel::GetStaticTypeInfo();
    std::shared_ptr<zk::CClassField> event = item->FindField("Events.OnFirstShow");
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->GetDropDownProvider()) << "the action classes";
}

TEST(CltDeclaration, TheConstructorsLeaveNothingSeenAndNothingSelected) {
    zk::CCollectible collectible;
    EXPECT_FALSE(collectible.m_AlreadySeen);
    EXPECT_EQ(collectible.m_Count, 1);
    EXPECT_TRUE(collectible.IsPlatformUnlockSuppressed());
    zk::CCollectibleItemPanel panel;
    EXPECT_TRUE(panel.GetCollectible().IsEmpty());
    EXPECT_TRUE(panel.GetAchievement().IsEmpty());
}

}  // namespace
}  // namespace clttest

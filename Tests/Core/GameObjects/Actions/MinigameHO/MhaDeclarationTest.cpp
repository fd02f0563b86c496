// What hierarchy files and the editor rely on: each action class's own
// fields in order with their editor flags, descriptions and defaults, every
// class through the writer and back (XML and binary twin), the simulated
// firing's progression answers, and the minigame piece's last drop object.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Core/GameObjects/Items/MigRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;

struct SFieldRow {
    const char* name;
    uint32_t flags;
    const char* description;
    const char* defaultText;  // null for a reference
};

struct SClassRow {
    const char* name;
    std::vector<SFieldRow> fields;
};

const char* const kStartDescription = "Select a Minigame to be started by this action.";
const char* const kCollectDescription =
    "HO Item to be collected when this action is fired.<br />Item must be active and part of active HO Instance";
const char* const kResize = "Resize AE after changing state";

const std::vector<SClassRow>& ActionRows() {
    static const std::vector<SClassRow> rows = {
        {"CStartMGAction", {{"Minigame", 0, kStartDescription, nullptr}}},
        {"CStartNextMgStageAction", {{"Stage minigame", 0, "", nullptr}}},
        {"CResetMGAction", {{"Minigame", 0, "", nullptr}}},
        {"CFinishMinigameAction", {{"Target", 0, "", nullptr}}},
        {"CCollectHOItemAction", {{"Target", 0, kCollectDescription, nullptr}}},
        {"CReportHOMissclickAction", {}},
        {"CResetHoInstancesAction", {}},
        {"CStartIHOSInstanceAction", {{"Instance", 0, "", nullptr}}},
        {"CFinishIHOSInstanceAction", {{"Instance", 0, "", nullptr}}},
        {"CChangeAETypeAction", {{"Active Element", 0x1, "", nullptr}, {"Cursor type", 0x1, "", ""}}},
        {"CIncrementAEStateAction",
         {{"Target", 0, "", nullptr},
          {"Resize", 0, kResize, "0"},
          {"Looped", 0, "If set to true then this action can change AE state from last to first (i.e. Default)", "0"}}},
        {"CDecrementAEStateAction",
         {{"Target", 0, "", nullptr},
          {"Resize", 0, kResize, "0"},
          {"Looped", 0, "If set to true then this action can change AE state from first (i.e. Default) to last", "0"}}},
    };
    return rows;
}

TEST(MhaDeclarations, FieldsInOrderWithFlagsDescriptionsAndDefaults) {
    for (const SClassRow& row : ActionRows()) {
        SCOPED_TRACE(row.name);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CActionLogic");
        std::vector<std::string> own, expected;
        for (const FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        for (const SFieldRow& field : row.fields) expected.push_back(field.name);
        EXPECT_EQ(own, expected);
        std::shared_ptr<CRttiClass> fresh;
        type->CreateInstance(fresh, MORL_GUID(), "Fresh");
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh->GetBoolFields() & CActionLogic::kAllConditionsBit, 0u) << "all conditions must hold";
        for (const SFieldRow& field : row.fields) {
            const FieldPtr found = type->FindField(field.name);
            ASSERT_TRUE(found) << field.name;
            EXPECT_EQ(found->GetFlags(), field.flags) << field.name;
            EXPECT_EQ(found->GetDescription(), field.description) << field.name;
            std::string text = "?";
            std::shared_ptr<IProperty> property = fresh->FindProperty(field.name, "");
            ASSERT_TRUE(property) << field.name;
            property->GetString(text);
            if (field.defaultText)
                EXPECT_EQ(text, field.defaultText) << field.name;
            else
                EXPECT_TRUE(text.empty() || text.find_first_not_of("0:") == std::string::npos)
                    << field.name << " names nothing: " << text;
        }
    }
}

TEST(MhaDeclarations, EveryClassComesBackFromTheFileAndItsTwin) {
    for (const SClassRow& row : ActionRows()) actiontest::ExpectClassRoundTrip(row.name);
    // CHOItem is left out: a loaded item turns deaf to input ("No Input")
    // until its scene starts; HOItemTest follows its fields through files.
    for (const char* owner : {"CStageMinigame", "CMinigameObject", "CIHOSInstance"})
        actiontest::ExpectClassRoundTrip(owner);
    // The IHOS inventory's first load sets its layout up and marks it
    // initialised.
    migtest::MigExpectFirstLoadRoundTrip("CIHOSInventory", {{"FirstLoad", "0"}, {"Initialized", "1"}});
}

TEST(MhaDeclarations, OnlyTheFinishAndNextStageActionsCanCountAsProgress) {
    // Without a target every action answers false; the two progression
    // actions answer true once their target resolves (their firing tests).
    for (const SClassRow& row : ActionRows()) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<CRttiClass> fresh;
        CRTTISystem::FindType(row.name, false)->CreateInstance(fresh, MORL_GUID(), "Fresh");
        auto action = rtti_pointer_cast<CActionLogic>(fresh);
        ASSERT_TRUE(action);
        EXPECT_FALSE(action->IsGameProgressionAction());
    }
}

TEST(MinigameObjectDrop, TheLastDragRecordsTheWidgetUnderThePointerUntilCancelled) {
    actiontest::ActionWorld world;
    world.Add("CMinigameObject", "Piece");
    world.Add("CWidget", "Slot");
    ASSERT_TRUE(world.SaveAndLoad());
    auto piece = world.FindAs<CMinigameObject>("Piece");
    auto slot = world.FindAs<CWidget>("Slot");
    ASSERT_TRUE(piece && slot);
    EXPECT_FALSE(piece->GetLastDropObject());

    SDragGestureEventInfo drag;
    drag.State = EGestureState::Ended;
    drag.TargetWidget = slot;
    piece->DragEnd(&drag);
    EXPECT_EQ(piece->GetLastDropObject(), slot);

    piece->DragCancel(&drag);
    EXPECT_FALSE(piece->GetLastDropObject());

    // A widget that is gone is no drop object.
    std::shared_ptr<CRttiClass> loose;
    CWidget::GetStaticTypeInfo()->CreateInstance(loose, MORL_GUID(), "Loose");
    drag.TargetWidget = rtti_pointer_cast<CWidget>(loose);
    ASSERT_TRUE(drag.TargetWidget);
    piece->DragEnd(&drag);
    EXPECT_TRUE(piece->GetLastDropObject());
    drag.TargetWidget.reset();
    loose.reset();
    EXPECT_FALSE(piece->GetLastDropObject());

    // A drag ending over nothing forgets the previous drop object.
    drag.TargetWidget = slot;
    piece->DragEnd(&drag);
    drag.TargetWidget.reset();
    piece->DragEnd(&drag);
    EXPECT_FALSE(piece->GetLastDropObject());
}

}  // namespace
}  // namespace mhatest

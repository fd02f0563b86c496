// The objective tutorial with the real tutorial base: its declaration, the
// first given objective's labels as targets, the arrow at the title's right
// edge (following it while active, or left alone), the second target's
// actions copied from the first's (prefixed actions or containers) so that
// a click on the description runs what a click on the title runs, and the
// two failures that leave it unactivated.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Tutorials/ObjectiveTutorialObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Core/GameObjects/Tutorials/Objective/ObjectiveTutorialWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ottest {
namespace {

using Lines = std::vector<std::string>;
using zk::CObjectiveTutorialObject;

constexpr const char* kOtNoGenerator = "ObjectiveTutorialObject can not find DiaryPageGenerator";
constexpr const char* kOtNoObjective = "ObjectiveTutorialObject can not find Objective to target";

void ExpectOtNear(const zk::vec2& actual, const zk::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(OtDeclaration, FieldsInOrderWithTheirGroupsDescriptionsAndDefaults) {
    const zk::ClassTypeInfoPtr type = CObjectiveTutorialObject::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CObjectiveTutorialObject");
    EXPECT_EQ(type->GetBaseClass(), zk::CTutorialObject::GetStaticTypeInfo());
    const struct {
        const char* name;
        const char* group;
        uint32_t flags;
        const char* description;
        const char* value;
    } rows[] = {
        {"Generator", "", 0, "Diary Page generator used to generate objectives", "0:0:0:0:0:0:0:0:0:0:0"},
        {"Widget", "Arrow", 0, "Arrow used to point objective to click. <br /> Tutorial Arrow is not supported.",
         "0:0:0:0:0:0:0:0:0:0:0"},
        {"Offset", "Arrow", 0, "Additional offset used when setting position of arrow", nullptr},
        {"Auto Move", "Arrow", 0, "Automatically move arrow to match objective position", "1"},
        {"Init", "", zk::kFieldFlag1, "", "0"},
        {"Target", "", zk::kFieldFlag1, "", "0:0:0:0:0:0:0:0:0:0:0"},
    };
    const auto& fields = type->GetOwnFields();
    ASSERT_EQ(fields.size(), std::size(rows));
    std::shared_ptr<zk::CRttiClass> fresh;
    type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(fields[i]->GetName(), rows[i].name);
        EXPECT_EQ(fields[i]->GetGroup(), rows[i].group);
        EXPECT_EQ(fields[i]->GetFullName(), std::string(rows[i].group).empty()
                                                ? std::string(rows[i].name)
                                                : std::string(rows[i].group) + "." + rows[i].name);
        EXPECT_EQ(fields[i]->GetFlags() & (zk::kFieldFlag1 | zk::kFieldDropDown | zk::kFieldNamedValues),
                  rows[i].flags);
        EXPECT_EQ(fields[i]->GetDescription(), rows[i].description);
        if (rows[i].value) EXPECT_EQ(fresh->GetProperty(fields[i])->GetString(), rows[i].value);
    }
    CObjectiveTutorialObject plain;
    EXPECT_FLOAT_EQ(plain.m_ArrowOffset.x, 25.0f);
    EXPECT_FLOAT_EQ(plain.m_ArrowOffset.y, 0.0f);
    EXPECT_TRUE(plain.m_ArrowAutoMove);
    EXPECT_FALSE(plain.m_Initialized);
}

TEST(OtTargets, TheFirstGivenObjectivesLabelsBecomeTheTargets) {
    const struct {
        const char* name;
        std::vector<int> states;
        bool description;
        const char* target;
        Lines targets;
    } rows[] = {
        {"completed, given, given", {2, 1, 1}, false, "title_Objective2", {"title_Objective2"}},
        {"the description too", {2, 1, 1}, true, "title_Objective2", {"title_Objective2", "desc_Objective2"}},
        {"the first one given", {1, 1, 2}, true, "title_Objective1", {"title_Objective1", "desc_Objective1"}},
        {"not given, completed, given", {0, 2, 1}, false, "title_Objective3", {"title_Objective3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OtWorld game(OtSetUp{row.states});
        ASSERT_TRUE(game.started && game.tutorial && game.generator);
        // The generator hands out the given state; an objective not given
        // becomes given once added.
        game.generator->m_DescriptionAlsoSwitches = row.description;
        if (row.states[0] == 0) game.Objective(1)->SetState(0);
        game.Begin();
        ASSERT_TRUE(game.tutorial->IsActive());
        EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial(), game.tutorial);
        EXPECT_TRUE(game.tutorial->m_Initialized);
        std::shared_ptr<zk::CWidget> target = game.tutorial->m_Target.lock();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->GetName(), row.target);
        ASSERT_TRUE(target->GetParent());
        EXPECT_EQ(target->GetParent()->GetName(), "Area") << "the generator's own label, laid out in its area";
        EXPECT_EQ(game.TargetNames(), row.targets);
        EXPECT_TRUE(game.world.IsAdmitted(*target)) << "the base tutorial lets its targets take input";
        game.tutorial->CloseTutorial(true);
    }
}

TEST(OtTargets, LaterActivationsKeepTheFirstChoice) {
    OtWorld game;
    ASSERT_TRUE(game.started && game.tutorial);
    game.Begin();
    ASSERT_EQ(game.tutorial->m_Target.lock(), game.Title(2));
    const Lines actions = game.TargetActionNames();
    // The objective is completed and the tutorial activated again, as on
    // entering its location while shown.
    game.Objective(2)->SetState(2);
    game.tutorial->ActivateTutorial();
    EXPECT_EQ(game.tutorial->m_Target.lock(), game.Title(2)) << "no second search";
    EXPECT_EQ(game.TargetNames(), Lines{"title_Objective2"});
    EXPECT_EQ(game.TargetActionNames(), actions) << "no second copy";
    game.tutorial->CloseTutorial(true);
}

TEST(OtArrow, PlacedAtTheMiddleOfTheTargetsRightEdgePlusTheOffset) {
    const struct {
        const char* name;
        float rotation;
        zk::vec2 scale;
        zk::vec2 pivot;
        zk::vec2 offset;
        zk::vec2 local;  // the point of the target, from its corner
    } rows[] = {
        {"plain target", 0.0f, {1, 1}, {0, 0}, {25, 0}, {125, 50}},
        {"own offset", 0.0f, {1, 1}, {0, 0}, {-10, 8}, {90, 58}},
        {"pivot inside", 0.0f, {1, 1}, {30, 10}, {25, 0}, {125, 50}},
        {"rotated and scaled", 1.5707964f, {2, 0.5f}, {10, 5}, {25, 0}, {125, 50}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OtWorld game;
        ASSERT_TRUE(game.started && game.tutorial);
        std::shared_ptr<zk::CLabel> title = game.Title(2);
        ASSERT_TRUE(title);
        // The area's width, and a new label's height.
        ASSERT_FLOAT_EQ(title->GetWidth(), kOtAreaSize.x);
        ASSERT_FLOAT_EQ(title->GetHeight(), kOtLabelSize.y);
        title->SetPivot(row.pivot);
        title->SetRotation(row.rotation);
        title->SetScale(row.scale);
        game.tutorial->m_ArrowOffset = row.offset;
        game.Begin();
        ASSERT_TRUE(game.tutorial->IsActive());
        const zk::vec2 expected = title->LocalToGlobal(row.local, true);
        ExpectOtNear(game.arrow->GetPositionAbsolute(), expected);
        // Unturned, the target's corner is where it was placed.
        if (row.rotation == 0.0f && row.scale.x == 1.0f)
            ExpectOtNear(expected, kOtGeneratorAt + OtTitleAt(1) + row.local);

        // While active the arrow follows the target.
        title->SetPosition(title->GetPosition() + zk::vec2{-50, 30});
        game.world.Frame();
        ExpectOtNear(game.arrow->GetPositionAbsolute(), title->LocalToGlobal(row.local, true));
        game.tutorial->CloseTutorial(true);
    }
}

TEST(OtArrow, WithAutoMoveClearedTheArrowNeverMoves) {
    OtSetUp setUp;
    setUp.autoMove = false;
    OtWorld game(setUp);
    ASSERT_TRUE(game.started && game.tutorial && game.arrow);
    const zk::vec2 placed = game.arrow->GetPositionAbsolute();
    ExpectOtNear(placed, kOtArrowAt);
    game.Begin();
    ASSERT_TRUE(game.tutorial->IsActive());
    ExpectOtNear(game.arrow->GetPositionAbsolute(), placed);
    game.Title(2)->SetPosition(zk::vec2{10, 10});
    game.world.Frames(3);
    ExpectOtNear(game.arrow->GetPositionAbsolute(), placed);
    game.tutorial->ActivateTutorial();
    ExpectOtNear(game.arrow->GetPositionAbsolute(), placed);
    game.tutorial->CloseTutorial(true);
}

TEST(OtActions, PrefixedActionsOfTheFirstTargetAreCopiedForTheSecond) {
    for (bool description : {true, false}) {
        SCOPED_TRACE(description ? "the description switches" : "the title alone");
        OtWorld game;
        ASSERT_TRUE(game.started && game.tutorial);
        game.generator->m_DescriptionAlsoSwitches = description;
        std::weak_ptr<zk::CHierarchyObject> old =
            mgkit::As<zk::CHierarchyObject>(game.tutorial->FindChild("OnClickTarget2_Show"));
        auto show = mgkit::As<zk::CHierarchyObject>(game.tutorial->FindChild("OnClickTarget1_Show"));
        ASSERT_FALSE(old.expired());
        ASSERT_TRUE(show);
        game.Begin();
        ASSERT_TRUE(game.tutorial->IsActive());
        EXPECT_TRUE(old.expired()) << "the old second action is destroyed";
        EXPECT_EQ(game.TargetActionNames(),
                  (Lines{"OnClickTarget1_Show", "OnClickTarget1_Sound", "OnClickTarget2_Show", "OnClickTarget2_Sound"}))
            << "copied all the same";
        auto copy = mgkit::As<zk::CHierarchyObject>(game.tutorial->FindChild("OnClickTarget2_Show"));
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, show);
        EXPECT_FALSE(copy->GetGuid() == show->GetGuid()) << "a fresh copy";
        EXPECT_EQ(copy->GetClassTypeInfo(), show->GetClassTypeInfo());

        EXPECT_EQ(game.ActionsOfClick(game.Title(2)),
                  (Lines{"action OnClickTarget1_Show Tutorial", "action OnClickTarget1_Sound Tutorial"}));
        EXPECT_EQ(game.ActionsOfClick(game.Description(2)),
                  description ? (Lines{"action OnClickTarget2_Show Tutorial", "action OnClickTarget2_Sound Tutorial"})
                              : Lines{})
            << "the second target runs the same actions";
        game.tutorial->CloseTutorial(true);
    }
}

TEST(OtActions, WithBothContainersTheSecondGetsCopiesOfTheFirstsActions) {
    OtSetUp setUp;
    setUp.actions = OtActions::kContainers;
    OtWorld game(setUp);
    ASSERT_TRUE(game.started && game.tutorial);
    game.generator->m_DescriptionAlsoSwitches = true;
    auto second = mgkit::As<zk::CHierarchyObject>(game.tutorial->FindChild("OnClickTarget2"));
    ASSERT_TRUE(second);
    std::weak_ptr<zk::CHierarchyObject> old = mgkit::As<zk::CHierarchyObject>(second->FindChild("Old"));
    ASSERT_FALSE(old.expired());
    game.Begin();
    ASSERT_TRUE(game.tutorial->IsActive());
    EXPECT_TRUE(old.expired());
    Lines inside;
    for (zk::CHierarchyObject* child : second->GetChildren()) inside.push_back(child->GetName());
    EXPECT_EQ(inside, (Lines{"Show", "Sound"}));
    EXPECT_EQ(game.TargetActionNames(), (Lines{"OnClickTarget1", "OnClickTarget2"}));

    EXPECT_EQ(game.ActionsOfClick(game.Title(2)), (Lines{"action Show OnClickTarget1", "action Sound OnClickTarget1"}));
    EXPECT_EQ(game.ActionsOfClick(game.Description(2)),
              (Lines{"action Show OnClickTarget2", "action Sound OnClickTarget2"}));
    game.tutorial->CloseTutorial(true);
}

TEST(OtActions, AFirstContainerAloneFallsBackToThePrefixRule) {
    OtSetUp setUp;
    setUp.actions = OtActions::kFirstContainerOnly;
    OtWorld game(setUp);
    ASSERT_TRUE(game.started && game.tutorial);
    game.generator->m_DescriptionAlsoSwitches = true;
    game.Begin();
    ASSERT_TRUE(game.tutorial->IsActive());
    EXPECT_EQ(game.TargetActionNames(), (Lines{"OnClickTarget1", "OnClickTarget1_Extra", "OnClickTarget2_Extra"}))
        << "no second container is made";
    EXPECT_EQ(game.ActionsOfClick(game.Description(2)), (Lines{"action OnClickTarget2_Extra Tutorial"}));
    game.tutorial->CloseTutorial(true);
}

TEST(OtFailures, NoGeneratorOrNoGivenObjectiveLeavesTheTutorialUnactivated) {
    const struct {
        const char* name;
        bool generator;
        std::vector<int> states;
        const char* error;
    } rows[] = {
        {"no generator", false, {2, 1, 1}, kOtNoGenerator},
        {"nothing given", true, {2, 2}, kOtNoObjective},
        {"no entries", true, {}, kOtNoObjective},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OtSetUp setUp;
        setUp.generator = row.generator;
        setUp.states = row.states;
        OtWorld game(setUp);
        ASSERT_TRUE(game.started && game.tutorial);
        const zk::vec2 placed = game.arrow->GetPositionAbsolute();
        game.Begin();
        EXPECT_EQ(game.world.Log().Count(row.error), 1u);
        EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive()) << "the base activation did not run";
        EXPECT_FALSE(game.tutorial->m_Initialized);
        EXPECT_FALSE(game.tutorial->m_Target.lock());
        EXPECT_EQ(OtWorld::Actions(), Lines{}) << "no OnTutorialActivate";
        ExpectOtNear(game.arrow->GetPositionAbsolute(), placed);
        if (row.generator && !row.states.empty()) {
            // The next activation searches again.
            game.Objective(2)->SetState(1);
            game.tutorial->ActivateTutorial();
            EXPECT_TRUE(game.tutorial->m_Initialized);
            EXPECT_EQ(game.tutorial->m_Target.lock(), game.Title(2));
            EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial(), game.tutorial);
        }
        game.tutorial->CloseTutorial(true);
    }
}

TEST(OtFailures, AFirstGivenObjectiveWithoutTitleIsNoTarget) {
    // The search stops at the first given objective: the third one, given
    // too and with its labels, is not taken instead.
    OtWorld game;
    ASSERT_TRUE(game.started && game.tutorial && game.generator);
    game.generator->m_DescriptionAlsoSwitches = true;
    const std::vector<zk::CDiaryPageGenerator::EntryPtr> entries = game.generator->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    entries[1]->m_TitleLabel.reset();
    game.Begin();
    EXPECT_EQ(game.world.Log().Count(kOtNoObjective), 1u);
    EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());
    EXPECT_FALSE(game.tutorial->m_Initialized);
    EXPECT_FALSE(game.tutorial->m_Target.lock());
    EXPECT_TRUE(game.tutorial->FindChild("OnClickTarget2_Show")) << "the old actions are left as they were";
    EXPECT_FALSE(game.tutorial->FindChild("OnClickTarget2_Sound"));
    game.tutorial->CloseTutorial(true);
}

TEST(OtArrow, WithoutAnArrowTheTutorialStillActivates) {
    OtWorld game;
    ASSERT_TRUE(game.started && game.tutorial && game.arrow);
    game.tutorial->m_Arrow.reset();
    game.Begin();
    EXPECT_TRUE(game.tutorial->IsActive());
    EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial(), game.tutorial);
    EXPECT_TRUE(game.tutorial->m_Initialized);
    EXPECT_EQ(game.tutorial->m_Target.lock(), game.Title(2));
    game.world.Frames(2);
    ExpectOtNear(game.arrow->GetPositionAbsolute(), kOtArrowAt);
    game.tutorial->CloseTutorial(true);
}

}  // namespace
}  // namespace ottest

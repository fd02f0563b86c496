// The build step: hidden event groups dissolve into their parent, other
// hidden groups, empty delay and group actions, filtered-out content, empty
// tracks and redundant keys go; the report counts what is left and the log
// line carries totals over every build of the process.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Core/Source/GameObjects/Actions/GroupAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/PlatformFilter.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyReduction.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace reductiontest {

using namespace zk;

// An object with an event field "OnClick" (a drop-down property).
class CReductionButton : public CHierarchyObject {
    ZK_RTTI_CLASS(CReductionButton)
};

class CReductionAction : public CActionLogic {
    ZK_RTTI_CLASS(CReductionAction)

protected:
    bool DoFireAction() override { return true; }
};

class CReductionCondition : public CCondition {
    ZK_RTTI_CLASS(CReductionCondition)
};

class CReductionPanel : public CPanel {
    ZK_RTTI_CLASS(CReductionPanel)
};

// Derived delay: only the exact class counts as an empty container.
class CReductionDelay : public CDelayAction {
    ZK_RTTI_CLASS(CReductionDelay)
};

ZK_RTTI_IMPLEMENT(CReductionButton, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CReductionAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CReductionCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CReductionPanel, CPanel, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CReductionDelay, CDelayAction, 0)

bool CReductionButton::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CReductionButton> fields(type);
    fields.Plain("Events", "OnClick", kFieldDropDown);
    return true;
}

namespace {

using ZarnelTest::ChildNames;

using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

class HierarchyReductionTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = ZarnelTest::MakeHierarchy("Level");
        root = hierarchy->GetRoot();
    }
    void TearDown() override { hierarchy->Finalize(); }

    template <class T>
    std::shared_ptr<T> Make(const std::string& name, const HierarchyObjectPtr& parent,
                            const std::shared_ptr<CHierarchy>& in = nullptr) {
        const std::shared_ptr<CHierarchy>& target = in ? in : hierarchy;
        HierarchyObjectPtr object = target->CreateObject(T::GetStaticTypeInfo(), name, parent);
        return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
    }
    std::shared_ptr<CGroup> HiddenGroup(const std::string& name, const HierarchyObjectPtr& parent) {
        auto group = Make<CGroup>(name, parent);
        group->SetTemplateFlag(true);
        return group;
    }

    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr root;
};

TEST_F(HierarchyReductionTest, HiddenEventGroupBecomesPrefixedSiblingsAndOtherHiddenGroupsGo) {
    auto button = Make<CReductionButton>("Door", root);
    Make<CHierarchyObject>("Handle", button);
    auto onClick = HiddenGroup("OnClick", button);
    auto a = Make<CReductionAction>("A", onClick);
    auto b = Make<CReductionAction>("B", onClick);
    auto stray = HiddenGroup("OnHover", button);
    auto strayAction = Make<CReductionAction>("C", stray);
    auto visible = Make<CGroup>("OnClick2", button);
    auto visibleChild = Make<CReductionAction>("D", visible);

    hierarchy->BuildHierarchy(nullptr);

    EXPECT_EQ(ChildNames(button), (std::vector<std::string>{"Handle", "OnClick2", "OnClick_A", "OnClick_B"}));
    EXPECT_EQ(a->GetParent(), button);
    EXPECT_EQ(b->GetParent(), button);
    EXPECT_FALSE(onClick->IsInitialized()) << "the emptied event group is destroyed";
    EXPECT_FALSE(stray->IsInitialized()) << "a hidden group matching no event goes with its content";
    EXPECT_FALSE(strayAction->IsInitialized());
    EXPECT_TRUE(visible->IsInitialized()) << "visible groups stay untouched";
    EXPECT_EQ(visibleChild->GetParent(), visible);
    EXPECT_EQ(visibleChild->GetName(), "D");
    // The dissolved actions are found the way events look for them.
    EXPECT_TRUE(button->FireActions("OnClick"));
}

TEST_F(HierarchyReductionTest, StripsEmptyContainersFilteredContentAndEmptyTracks) {
    struct Case {
        const char* what;
        std::function<HierarchyObjectPtr(const HierarchyObjectPtr&)> make;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"empty hidden group", [&](const HierarchyObjectPtr& p) { return HiddenGroup("G", p); }, false},
        {"empty visible group", [&](const HierarchyObjectPtr& p) { return Make<CGroup>("G", p); }, true},
        {"hidden group under the root with content",
         [&](const HierarchyObjectPtr& p) {
             auto g = HiddenGroup("G", p);
             Make<CReductionAction>("A", g);
             return g;
         },
         false},
        {"empty delay", [&](const HierarchyObjectPtr& p) { return Make<CDelayAction>("D", p); }, false},
        {"delay with an action",
         [&](const HierarchyObjectPtr& p) {
             auto d = Make<CDelayAction>("D", p);
             Make<CReductionAction>("A", d);
             return d;
         },
         true},
        {"empty group action", [&](const HierarchyObjectPtr& p) { return Make<CGroupAction>("G", p); }, false},
        {"empty derived delay", [&](const HierarchyObjectPtr& p) { return Make<CReductionDelay>("D", p); }, true},
        {"platform filter set to remove",
         [&](const HierarchyObjectPtr& p) {
             auto f = Make<CPlatformFilter>("F", p);
             f->SetRemoved(true);
             Make<CHierarchyObject>("Inside", f);
             return f;
         },
         false},
        {"platform filter kept", [&](const HierarchyObjectPtr& p) { return Make<CPlatformFilter>("F", p); }, true},
        {"track without keys", [&](const HierarchyObjectPtr& p) { return Make<CTrack>("T", p); }, false},
        {"track with one key",
         [&](const HierarchyObjectPtr& p) {
             auto t = Make<CTrack>("T", p);
             Make<CKeyBaseFloat>("K", t);
             return t;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HierarchyObjectPtr object = c.make(root);
        std::vector<HierarchyObjectPtr> subtree;
        CHierarchy::CollectSubtree(object, subtree);
        hierarchy->BuildHierarchy(nullptr);
        EXPECT_EQ(object->IsInitialized(), c.kept);
        for (const auto& inner : subtree) EXPECT_EQ(inner->IsInitialized(), c.kept) << inner->GetName();
        if (object->IsInitialized()) hierarchy->DestroyObject(object);
    }
}

TEST_F(HierarchyReductionTest, TrackDropsInnerKeysEqualToBothNeighbours) {
    auto track = Make<CTrack>("Alpha", root);
    // Added out of order: the reduction sorts by time first.
    const std::vector<std::pair<float, float>> keys = {{4, 2}, {1, 1}, {0, 1}, {3, 2}, {2, 1}, {5, 2}, {6, 3}};
    for (size_t i = 0; i < keys.size(); ++i) {
        auto key = Make<CKeyBaseFloat>("K" + std::to_string(i), track);
        key->SetTimeOffset(keys[i].first);
        key->SetValue(keys[i].second);
    }
    hierarchy->BuildHierarchy(nullptr);
    std::vector<std::pair<float, float>> left;
    for (CKey* key : track->GetKeyObjects()) left.emplace_back(key->GetTimeOffset(), key->GetFloat());
    EXPECT_EQ(left, (std::vector<std::pair<float, float>>{{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}}));
    EXPECT_EQ(track->GetChildCount(), 5u);
}

TEST_F(HierarchyReductionTest, LogLineCarriesTotalsOverSuccessiveBuilds) {
    // Two hierarchies of 100 objects (root included); the first loses 10,
    // the second 30.
    auto fill = [&](const std::shared_ptr<CHierarchy>& target, int doomed) {
        HierarchyObjectPtr top = target->GetRoot();
        for (int i = 0; i < doomed; ++i) Make<CDelayAction>("D" + std::to_string(i), top, target);
        for (int i = doomed; i < 99; ++i) Make<CHierarchyObject>("O" + std::to_string(i), top, target);
    };
    std::shared_ptr<CHierarchy> second = CMorl::Instance()->CreateHierarchy(false, false);
    fill(hierarchy, 10);
    fill(second, 30);
    const SHierarchyBuildTotals before = GetHierarchyBuildTotals();

    LogCapture log;
    hierarchy->BuildHierarchy(nullptr);
    second->BuildHierarchy(nullptr);
    second->Finalize();

    const int removed = before.removed + 40;
    const int seen = before.seen + 200;
    char expected[128];
    std::snprintf(expected, sizeof expected, " Removed objects: 30 form 70, [TOTAL: %d from %d, %d%%]", removed, seen,
                  removed * 100 / seen);
    std::vector<CapturedLogEntry> lines;
    for (const auto& entry : log.Entries())
        if (entry.function == "zk::CHierarchy::BuildHierarchy") lines.push_back(entry);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].message, expected);
    EXPECT_EQ(lines[1].level, 2);
    EXPECT_EQ(lines[0].message.rfind(" Removed objects: 10 form 90, [TOTAL: ", 0), 0u) << lines[0].message;
    if (before.seen == 0) {
        EXPECT_EQ(lines[1].message, " Removed objects: 30 form 70, [TOTAL: 40 from 200, 20%]");
    }
    EXPECT_EQ(GetHierarchyBuildTotals().seen, seen);
}

TEST_F(HierarchyReductionTest, ReportCountsPanelsLogicAndMovesPlainKeysToRemoved) {
    Make<CPanel>("Bare", root);
    Make<CPanel>("Painted", root)->SetTextureName("wall.png");
    Make<CReductionPanel>("Derived", root);
    auto actor = Make<CReductionButton>("Actor", root);
    Make<CReductionAction>("OnClick_Open", actor);
    Make<CReductionCondition>("Cond", actor);
    Make<CDelayAction>("Empty", actor);  // removed by the build
    auto scenario = Make<CScenario>("Intro", root);
    auto plainTrack = Make<CTrack>("T", scenario);
    for (int i = 0; i < 2; ++i) Make<CKeyBaseFloat>("K" + std::to_string(i), plainTrack);
    auto extended = Make<CScenarioEx>("Outro", root);
    auto extendedTrack = Make<CTrack>("T", extended);
    for (int i = 0; i < 2; ++i) Make<CKeyBaseFloat>("K" + std::to_string(i), extendedTrack);
    // A plain scenario nested in an extended one: the nearest decides.
    auto nested = Make<CScenario>("Inner", extended);
    Make<CKeyBaseFloat>("K", Make<CTrack>("T", nested));
    Make<CKeyBaseFloat>("Loose", root);  // under no scenario
    Make<CTrack>("Empty", scenario);     // removed by the build

    SHierarchyBuildReport report;
    hierarchy->BuildHierarchy(&report);

    std::vector<HierarchyObjectPtr> all;
    hierarchy->GetAllObjects(all);
    const int alive = static_cast<int>(all.size());
    EXPECT_EQ(report.name, "Level");
    EXPECT_EQ(report.exactPanels, 2);
    EXPECT_EQ(report.panels, 3);
    EXPECT_EQ(report.panelsWithoutTexture, 1);
    EXPECT_EQ(report.actions, 1);
    EXPECT_EQ(report.conditions, 1);
    EXPECT_EQ(report.plainKeys, 4);
    EXPECT_EQ(report.extendedKeys, 2);
    EXPECT_EQ(report.kept, alive - 4);
    EXPECT_EQ(report.removed, 2 + 4);
}

}  // namespace
}  // namespace reductiontest

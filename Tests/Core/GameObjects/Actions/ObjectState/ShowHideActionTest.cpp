// Show and hide actions: at once and with fades on real frames, refused
// fades across two hierarchies with their warnings, and set targets that no
// longer resolve.

#include "Core/Source/GameObjects/Actions/HideAction.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

// One holder with one action under "OnTest" aimed at the widget "Target".
struct SShowHideCase {
    const char* name;
    bool show;           // the show action, else the hide action
    bool fade;           // "Do fade"
    bool alphaToOne;     // "Set alpha to one" (show only)
    bool startsVisible;  // the target's visibility before the firing
    float startAlpha;    // the target's alpha before the firing
    // Right after the firing.
    bool fadingAfter;
    float alphaAfter;
    // After two seconds of frames.
    bool visibleAtEnd;
    float alphaAtEnd;
};

class ShowHideCaseTest : public ::testing::TestWithParam<SShowHideCase> {};

std::shared_ptr<CHierarchy> LoadShowHide(ObjectStateWorld& world, const SShowHideCase& c) {
    return world.Load("showhide", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto target = Add<CWidget>(h, scene, "Target");
        target->SetAlpha(c.startAlpha);
        if (!c.startsVisible) target->Hide();
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        if (c.show) {
            auto show = Add<CShowAction>(h, holder, "OnTest_Act");
            show->m_Target.push_back(RefTo<CWidget>(target));
            SetField(*show, "Do fade", c.fade ? "true" : "false");
            SetField(*show, "Set alpha to one", c.alphaToOne ? "true" : "false");
            SetField(*show, "Fade time", "0.5");
        } else {
            auto hide = Add<CHideAction>(h, holder, "OnTest_Act");
            hide->m_Target.push_back(RefTo<CWidget>(target));
            SetField(*hide, "Do fade", c.fade ? "true" : "false");
            SetField(*hide, "Fade time", "0.5");
        }
    });
}

TEST_P(ShowHideCaseTest, FiresAndFadesOnRealFrames) {
    const SShowHideCase& c = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(LoadShowHide(world, c));
    auto target = world.Find<CWidget>("Target");
    auto holder = world.Find<CWidget>("Holder");
    auto action = world.Find<CHierarchyObject>("OnTest_Act");
    ASSERT_TRUE(target && holder && action);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));

    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnTest_Act.OnFired"});
    EXPECT_EQ(target->IsFading(), c.fadingAfter);
    EXPECT_FLOAT_EQ(target->GetColor().a, c.alphaAfter);
    EXPECT_EQ(target->IsVisible(), c.show || c.fadingAfter);

    world.Frames(20, 0.1f);
    EXPECT_FALSE(target->IsFading());
    EXPECT_EQ(target->IsVisible(), c.visibleAtEnd);
    EXPECT_FLOAT_EQ(target->GetColor().a, c.alphaAtEnd);
    EXPECT_TRUE(world.log.Messages('w').empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowHideCaseTest,
    ::testing::Values(
        // A show at once keeps the alpha unless asked to set it to one.
        SShowHideCase{"ShowAtOnce", true, false, false, false, 0.5f, false, 0.5f, true, 0.5f},
        SShowHideCase{"ShowAtOnceAlphaToOne", true, false, true, false, 0.5f, false, 1.0f, true, 1.0f},
        // A fading show of a hidden widget starts from alpha 0.
        SShowHideCase{"FadeInHidden", true, true, false, false, 1.0f, true, 0.0f, true, 1.0f},
        // A fading show of a visible widget does not touch its alpha first.
        SShowHideCase{"FadeInVisible", true, true, false, true, 0.4f, true, 0.4f, true, 1.0f},
        SShowHideCase{"HideAtOnce", false, false, false, true, 0.7f, false, 0.7f, false, 0.7f},
        SShowHideCase{"FadeOut", false, true, false, true, 1.0f, true, 1.0f, false, 0.0f}),
    [](const ::testing::TestParamInfo<SShowHideCase>& info) { return std::string(info.param.name); });

TEST(ShowActionTest, SetAlphaToOneLeavesAFadingWidgetAlone) {
    ObjectStateWorld world;
    SShowHideCase c{"", true, false, true, true, 0.3f, false, 0.0f, true, 1.0f};
    ASSERT_TRUE(LoadShowHide(world, c));
    auto target = world.Find<CWidget>("Target");
    ASSERT_TRUE(target);
    target->FadeIn(5.0f);
    ASSERT_TRUE(target->IsFading());
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_FLOAT_EQ(target->GetColor().a, 0.3f);
    EXPECT_TRUE(target->IsFading());
}

// The action in "near", its target in "far": the fade is refused with the
// warning and the widget is shown or hidden at once.
class CrossHierarchyTest : public ::testing::TestWithParam<bool> {};

TEST_P(CrossHierarchyTest, RefusesTheFadeWithTheWarning) {
    const bool show = GetParam();
    ObjectStateWorld world;
    std::shared_ptr<CHierarchy> far = world.Load("far", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto target = Add<CWidget>(h, scene, "FarTarget");
        if (show) target->Hide();
    });
    ASSERT_TRUE(far);
    auto target = world.Find<CWidget>(far, "FarTarget");
    ASSERT_TRUE(target);
    std::shared_ptr<CHierarchy> near = world.Load("near", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        const std::string className = show ? "CShowAction" : "CHideAction";
        auto action = Add<CHierarchyObject>(h, holder, className, "OnTest_Act");
        if (show)
            std::static_pointer_cast<CShowAction>(action)->m_Target.push_back(RefTo<CWidget>(target));
        else
            std::static_pointer_cast<CHideAction>(action)->m_Target.push_back(RefTo<CWidget>(target));
        SetField(*action, "Do fade", "true");
    });
    ASSERT_TRUE(near);
    auto action = world.Find<CHierarchyObject>(near, "OnTest_Act");
    ASSERT_TRUE(action);

    EXPECT_TRUE(world.Find<CWidget>(near, "Holder")->FireActions("OnTest"));
    EXPECT_FALSE(target->IsFading());
    EXPECT_EQ(target->IsVisible(), show);
    const std::string expected = show ? "ShowAction: " + action->GetPath() + " is trying to show " + target->GetPath() +
                                            " - that object is on different hierarchy! Ignoring fade time!"
                                      : "HideAction: " + action->GetPath() + " is trying to hide " + target->GetPath() +
                                            " - that object is on different hierarchy! Ignoring fade time!";
    EXPECT_EQ(world.log.Messages('w'), std::vector<std::string>{expected});
}

INSTANTIATE_TEST_SUITE_P(ShowAndHide, CrossHierarchyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Show" : "Hide");
                         });

// Every set target deleted: the show action answers false (nothing would be
// shown), the hide action keeps answering true; both report the lock.
TEST(ShowHideTargetsTest, DeletedTargetsFailTheShowButNotTheHide) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("deleted", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto gone = Add<CWidget>(h, scene, "Gone");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CShowAction>(h, holder, "OnShow_Act")->m_Target.push_back(RefTo<CWidget>(gone));
        Add<CHideAction>(h, holder, "OnHide_Act")->m_Target.push_back(RefTo<CWidget>(gone));
    }));
    auto show = world.Find<CShowAction>("OnShow_Act");
    auto hide = world.Find<CHideAction>("OnHide_Act");
    ASSERT_TRUE(show && hide);
    {
        auto gone = world.Find<CHierarchyObject>("Gone");
        ASSERT_TRUE(gone);
        gone->GetOwnerHierarchy()->DestroyObject(gone->GetObjectSelf());
    }
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(show, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(hide, {"OnFired"}));

    EXPECT_FALSE(show->FireAction());
    EXPECT_FALSE(show->IsGameProgressionAction());
    EXPECT_TRUE(hide->FireAction());
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnHide_Act.OnFired"});
    EXPECT_EQ(
        world.log.Messages('w'),
        (std::vector<std::string>{"Show Action: '" + show->GetPath() +
                                      "' could not lock some of its targets (wrong GUID or incorrect content).",
                                  "Hide Action: '" + hide->GetPath() +
                                      "' could not lock some of its targets (wrong GUID or incorrect content)."}));
    EXPECT_TRUE(world.log.Messages('e').empty());
}

// One empty entry: the lock warning, then the parent error; under a plain
// widget there is no owner to act on, so both actions answer false.
TEST(ShowHideTargetsTest, AnEmptyEntryWithoutOwnerLogsBothLinesAndFails) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("empty", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CShowAction>(h, holder, "OnShow_Act")->m_Target.resize(1);
        Add<CHideAction>(h, holder, "OnHide_Act")->m_Target.resize(1);
    }));
    auto show = world.Find<CShowAction>("OnShow_Act");
    auto hide = world.Find<CHideAction>("OnHide_Act");
    ASSERT_TRUE(show && hide);
    ASSERT_EQ(show->m_Target.size(), 1u);

    EXPECT_FALSE(show->FireAction());
    EXPECT_FALSE(hide->FireAction());
    EXPECT_EQ(
        world.log.Messages('w'),
        (std::vector<std::string>{"Show Action: '" + show->GetPath() +
                                      "' could not lock some of its targets (wrong GUID or incorrect content).",
                                  "Hide Action: '" + hide->GetPath() +
                                      "' could not lock some of its targets (wrong GUID or incorrect content)."}));
    EXPECT_EQ(world.log.Messages('e'),
              (std::vector<std::string>{"Show Action '" + show->GetPath() +
                                            "', has targets but will show parent object, this is probably an error.",
                                        "Hide Action '" + hide->GetPath() +
                                            "', has targets but will hide parent object, this is probably an error."}));
}

}  // namespace
}  // namespace objectstatetest

// The spot-moving action in a played game, fired through the firing
// protocol ("OnFired" heard): it flies the spot's widget to the end object
// over real frames, carries the spot's radius from where it was to "Target
// radius" along the flight and lets go of the widget at its end; with the
// radius left at -1 it only flies; without spot or widget it does not fire.

#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/GameObjects/Highlight/MoveHLSpotAction.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/HighlightEx/HxGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace hxtest {
namespace {

using zk::CHighLightSpot;
using zk::CMoveHLSpotAction;
using zk::CWidget;

// The action "MoveSpot" in the scene: the spot (when given) flown to "Door"
// in one second on the scene.
void HxMoveSpotAction(HxMap& map, const std::shared_ptr<CHighLightSpot>& spot, float targetRadius) {
    auto action = map.file.Add<CMoveHLSpotAction>("MoveSpot", map.scene->GetObjectSelf());
    ASSERT_TRUE(action);
    if (spot) action->m_HighlightSpot = spot->GetSelf();
    action->m_TargetRadius = targetRadius;
    action->SetEndPosition(map.door);
}

struct SHxMoveGame {
    explicit SHxMoveGame(float targetRadius, bool withSpot = true, bool withTarget = true)
        : game([=](HxMap& map) {
              auto spot = map.Spot("LampSpot", withTarget ? map.lamp : nullptr, 50.0f);
              HxMoveSpotAction(map, withSpot ? spot : nullptr, targetRadius);
          }) {
        if (!game.Entered()) return;
        action = game.In<CMoveHLSpotAction>("MoveSpot");
        spot = game.In<CHighLightSpot>("LampSpot");
        lamp = game.In<CWidget>("Lamp");
        if (action) heard.Listen(action, {"OnFired"});
    }
    HxGame game;
    std::shared_ptr<CMoveHLSpotAction> action;
    std::shared_ptr<CHighLightSpot> spot;
    std::shared_ptr<CWidget> lamp;
    projecttest::TriggerLog heard;
};

TEST(HighlightExMoveSpot, FliesTheWidgetAndCarriesTheRadiusAlong) {
    SHxMoveGame world(150.0f);
    ASSERT_TRUE(world.action && world.spot && world.lamp);
    EXPECT_FLOAT_EQ(world.action->GetStartRadius(), -1.0f);
    EXPECT_TRUE(world.action->FireAction());
    EXPECT_EQ(world.heard.Heard(), (std::vector<std::string>{"MoveSpot.OnFired"}));
    EXPECT_TRUE(world.lamp->IsFlying());
    EXPECT_FLOAT_EQ(world.action->GetStartRadius(), 50.0f);

    world.game.Frames(10, 0.05);  // half of the flight
    EXPECT_NEAR(world.spot->GetRadius(), 100.0f, 1.0f);
    EXPECT_NEAR(world.spot->GetCenter().x, 500.0f, 5.0f) << "the spot follows its widget";

    world.game.Frames(12, 0.05);
    EXPECT_FALSE(world.lamp->IsFlying());
    EXPECT_FLOAT_EQ(world.spot->GetRadius(), 150.0f);
    EXPECT_EQ(world.spot->GetCenter(), (zk::vec2{700.0f, 500.0f}));

    // Let go at the end: another flight of the widget leaves the radius.
    world.spot->SetRadius(70.0f);
    ASSERT_TRUE(world.lamp->FlyTo(world.lamp->GetPosition(), zk::vec2{100.0f, 100.0f}, 0.5f, false,
                                  zk::CHierarchyObject2D::kFlightByTime));
    world.game.Frames(15, 0.05);
    EXPECT_FALSE(world.lamp->IsFlying());
    EXPECT_FLOAT_EQ(world.spot->GetRadius(), 70.0f);
}

TEST(HighlightExMoveSpot, ARadiusLeftAtMinusOneOnlyFlies) {
    SHxMoveGame world(-1.0f);
    ASSERT_TRUE(world.action && world.spot && world.lamp);
    EXPECT_TRUE(world.action->FireAction());
    EXPECT_EQ(world.heard.Heard().size(), 1u);
    EXPECT_TRUE(world.lamp->IsFlying());
    EXPECT_FLOAT_EQ(world.action->GetStartRadius(), -1.0f);
    world.game.Frames(25, 0.05);
    EXPECT_FALSE(world.lamp->IsFlying());
    EXPECT_EQ(world.spot->GetCenter(), (zk::vec2{700.0f, 500.0f}));
    EXPECT_FLOAT_EQ(world.spot->GetRadius(), 50.0f);
}

struct SHxMissingCase {
    const char* name;
    bool withSpot;
    bool withTarget;
};

class HighlightExMoveSpotMissingTest : public ::testing::TestWithParam<SHxMissingCase> {};

TEST_P(HighlightExMoveSpotMissingTest, DoesNotFireWithoutSpotOrWidget) {
    const SHxMissingCase& c = GetParam();
    SHxMoveGame world(150.0f, c.withSpot, c.withTarget);
    ASSERT_TRUE(world.action && world.spot && world.lamp);
    EXPECT_FALSE(world.action->FireAction());
    EXPECT_TRUE(world.heard.Heard().empty());
    EXPECT_FALSE(world.lamp->IsFlying());
    world.game.Frames(5, 0.05);
    EXPECT_FLOAT_EQ(world.spot->GetRadius(), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighlightExMoveSpotMissingTest,
                         ::testing::Values(SHxMissingCase{"NoSpot", false, true},
                                           SHxMissingCase{"SpotWithoutTarget", true, false}),
                         [](const ::testing::TestParamInfo<SHxMissingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hxtest

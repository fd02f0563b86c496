// The multi-flight action on the played game: a clone of the template per
// firing under "Flight Root", flown through the reference points that still
// exist, with the first point's panel as its icon; and its three errors.

#include "Core/Source/GameObjects/Actions/Scene/InvokeMultiFlightAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Actions/Scene/SceneActWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace sceneacttest {
namespace {

using projecttest::TriggerLog;
using Heard = std::vector<std::string>;

// The multi-flights under the root, in child order.
std::vector<std::shared_ptr<zk::CMultiFlight>> FlightsUnder(const std::shared_ptr<zk::CHierarchyObject>& root) {
    std::vector<std::shared_ptr<zk::CMultiFlight>> flights;
    for (size_t i = 0; i < root->GetChildCount(); ++i) {
        zk::CHierarchyObject* child = zk::CHierarchyObject::From(root->GetChild(i));
        if (auto flight = child ? zk::rtti_pointer_cast<zk::CMultiFlight>(child->GetSelf()) : nullptr)
            flights.push_back(flight);
    }
    return flights;
}

// "Start" (a panel), "Gone" (deleted after the load) and "End" as the three
// reference entries of "Fly"; the template "Template" with its icon panel.
SceneActGame::Lay FlightLayout() {
    return [](SceneActMap& map) {
        auto start = map.Add(
            "CPanel", "Start", nullptr,
            {{"Transformation.Position", "100:50"}, {"Width", "40"}, {"Height", "30"}, {"Texture Name", "coin.png"}});
        auto gone = map.Add("CHierarchyObject2D", "Gone", nullptr, {{"Transformation.Position", "200:100"}});
        auto end = map.Add("CHierarchyObject2D", "End", nullptr, {{"Transformation.Position", "300:200"}});
        auto flight = map.Add("CMultiFlight", "Template");
        auto icon = map.Add("CPanel", "Icon", flight, {{"Width", "10"}, {"Height", "10"}});
        map.Link(flight, "Reference Icon Panel", icon);
        auto root = map.Add("CHierarchyObject2D", "Flights");
        auto fly = map.Add("CInvokeMultiFlightAction", "Fly");
        map.Link(fly, "MultiFlight", flight);
        map.Link(fly, "Flight Root", root);
        for (const auto& point : {start, gone, end}) map.Append(fly, "Reference Point Objects", point);
    };
}

TEST(MultiFlightActionTest, EachFiringFliesANewCloneThroughThePointsThatResolve) {
    SceneActGame game(FlightLayout());
    ASSERT_TRUE(game.Entered());
    game.Delete("Gone");
    auto root = game.In<zk::CHierarchyObject>("Flights");
    auto flight = game.In<zk::CMultiFlight>("Template");
    ASSERT_TRUE(root && flight);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Fly"), {"OnFired"}));

    EXPECT_TRUE(game.Fire("Fly"));
    EXPECT_TRUE(game.Fire("Fly"));
    EXPECT_EQ(heard.Heard(), (Heard{"Fly.OnFired", "Fly.OnFired"}));
    EXPECT_TRUE(game.log.Messages('e').empty());
    const auto clones = FlightsUnder(root);
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_NE(clones[0], clones[1]);
    for (const auto& clone : clones) {
        EXPECT_NE(clone, flight);
        EXPECT_TRUE(clone->IsPlaying());
        EXPECT_EQ(clone->GetReferenceObjectCount(), 2u);
        ASSERT_EQ(clone->GetReferencePoints().size(), 2u);
        // Scene coordinates: the points' absolute positions.
        EXPECT_EQ(clone->GetReferencePoints()[0], game.In<zk::CHierarchyObject2D>("Start")->GetPositionAbsolute());
        EXPECT_EQ(clone->GetReferencePoints()[1], game.In<zk::CHierarchyObject2D>("End")->GetPositionAbsolute());
        // The icon is the clone's own copy of the template's panel, dressed
        // as the first point.
        auto icon = projecttest::FindAs<zk::CPanel>(game.Game().Current(), "Icon");
        std::shared_ptr<zk::CPanel> own;
        for (size_t i = 0; i < clone->GetChildCount(); ++i) {
            zk::CHierarchyObject* child = zk::CHierarchyObject::From(clone->GetChild(i));
            if (auto panel = child ? zk::rtti_pointer_cast<zk::CPanel>(child->GetSelf()) : nullptr) own = panel;
        }
        ASSERT_TRUE(own);
        EXPECT_NE(own, icon);
        EXPECT_EQ(own->GetTextureName(), "coin.png");
        EXPECT_EQ(own->GetWidth(), 40.0f);
        EXPECT_EQ(own->GetHeight(), 30.0f);
    }
    EXPECT_FALSE(flight->IsPlaying()) << "the template never flies";
    EXPECT_TRUE(flight->GetReferencePoints().empty());
    auto templateIcon = game.In<zk::CPanel>("Icon");
    ASSERT_TRUE(templateIcon);
    EXPECT_EQ(templateIcon->GetWidth(), 10.0f);

    // The plain multi-flight ends at its first update and removes itself.
    TriggerLog ends;
    for (const auto& clone : clones) ASSERT_TRUE(ends.Listen(clone, {"OnEnd"}));
    game.Frames(3);
    EXPECT_EQ(ends.Heard().size(), 2u);
    EXPECT_TRUE(FlightsUnder(root).empty());
    EXPECT_TRUE(game.In<zk::CMultiFlight>("Template"));
}

struct SFlightErrorCase {
    const char* name;
    bool withFlight;
    bool withRoot;
    int points;  // resolving reference entries (a deleted one is added too)
    const char* error;
};

class MultiFlightErrorTest : public ::testing::TestWithParam<SFlightErrorCase> {};

TEST_P(MultiFlightErrorTest, RefusesWithItsError) {
    const SFlightErrorCase& c = GetParam();
    SceneActGame game([&](SceneActMap& map) {
        auto flight = map.Add("CMultiFlight", "Template");
        auto root = map.Add("CHierarchyObject2D", "Flights");
        auto fly = map.Add("CInvokeMultiFlightAction", "Fly");
        if (c.withFlight) map.Link(fly, "MultiFlight", flight);
        if (c.withRoot) map.Link(fly, "Flight Root", root);
        map.Append(fly, "Reference Point Objects", map.Add("CHierarchyObject2D", "Gone"));
        for (int i = 0; i < c.points; ++i)
            map.Append(fly, "Reference Point Objects", map.Add("CHierarchyObject2D", "P" + std::to_string(i)));
    });
    ASSERT_TRUE(game.Entered());
    game.Delete("Gone");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Fly"), {"OnFired"}));
    const std::string path = game.In<zk::CHierarchyObject>("Fly")->GetPath();
    game.log.Clear();
    EXPECT_FALSE(game.Fire("Fly"));
    std::string expected = c.error;
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(game.log.Messages('e'), (std::vector<std::string>{expected}));
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(FlightsUnder(game.In<zk::CHierarchyObject>("Flights")).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, MultiFlightErrorTest,
    ::testing::Values(SFlightErrorCase{"NoMultiFlight", false, true, 2, "MultiFlight not set in action %s!"},
                      SFlightErrorCase{"NoFlightRoot", true, false, 2, "Flight Root not set in action %s!"},
                      SFlightErrorCase{"OnePoint", true, true, 1, "Only 1 reference points set in action %s!"},
                      SFlightErrorCase{"NoPoint", true, true, 0, "Only 0 reference points set in action %s!"}),
    [](const ::testing::TestParamInfo<SFlightErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sceneacttest

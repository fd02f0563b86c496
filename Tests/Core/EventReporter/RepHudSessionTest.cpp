// The project gives a HUD hierarchy its tracking session when the feature
// pack tracks events: one session under the single HUD, never a second one,
// none for a hierarchy with two HUDs or when nothing tracks.

#include "Core/Source/EventReporter/EventTrackingSession.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Core/EventReporter/RepWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace reptest {
namespace {

std::vector<std::shared_ptr<zk::CEventTrackingSession>> SessionsIn(const std::shared_ptr<zk::CHierarchy>& map) {
    std::vector<std::shared_ptr<zk::CEventTrackingSession>> sessions;
    auto root = std::dynamic_pointer_cast<zk::CHierarchyObject>(map->GetRoot());
    if (root) root->CollectDescendants(sessions);
    return sessions;
}

std::shared_ptr<zk::CHierarchyObject> AddHud(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    return std::dynamic_pointer_cast<zk::CHierarchyObject>(
        map->CreateObject(zk::CHUD::GetStaticTypeInfo(), name, map->GetRoot()));
}

TEST(RepHudSession, TheSingleHudGetsOneSessionWhileThePackTracks) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    std::shared_ptr<zk::CHierarchy> map = world.game.Map("pond.morlmap");
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CHierarchyObject> hud = AddHud(map, "HUD");
    ASSERT_TRUE(hud);

    world.game.project->EnsureEventTrackingSession(map);
    std::vector<std::shared_ptr<zk::CEventTrackingSession>> sessions = SessionsIn(map);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]->GetName(), "EventTrackingSession");
    EXPECT_EQ(sessions[0]->GetParent(), hud);
    EXPECT_FALSE(sessions[0]->GetSessionId().empty()) << "created fresh, it made its identifier";
    ASSERT_FALSE(world.Tracker().Of("start").empty());
    EXPECT_TRUE(world.Tracker().Of("start").back().isNew);

    world.game.project->EnsureEventTrackingSession(map);
    EXPECT_EQ(SessionsIn(map).size(), 1u) << "a hierarchy that has its session gets no second one";
}

TEST(RepHudSession, NoSessionForTwoHudsOrWithoutTracking) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    std::shared_ptr<zk::CHierarchy> map = world.game.Map("pond.morlmap");
    ASSERT_TRUE(map);
    ASSERT_TRUE(AddHud(map, "HUD"));
    ASSERT_TRUE(AddHud(map, "SecondHUD"));
    world.game.project->EnsureEventTrackingSession(map);
    EXPECT_TRUE(SessionsIn(map).empty()) << "which of two HUDs would hold it is unclear";

    std::shared_ptr<zk::CHierarchy> garden = world.game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    ASSERT_TRUE(AddHud(garden, "HUD"));
    world.pack->tracker.reset();
    world.game.project->EnsureEventTrackingSession(garden);
    EXPECT_TRUE(SessionsIn(garden).empty()) << "a pack without tracking gives no session";
}

}  // namespace
}  // namespace reptest

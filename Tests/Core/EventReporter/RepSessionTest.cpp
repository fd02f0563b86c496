// The tracking session: its registration, the identifier made once for a
// fresh object, kept through a real save and load of the game, and the
// tracking service's session started with the new-session flag as due.

#include "Core/Source/EventReporter/EventTrackingSession.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/EventReporter/RepWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace reptest {
namespace {

using projecttest::FindAs;
using projecttest::HeldAs;
using projecttest::STrackedCall;
using zk::CEventTrackingSession;
using zk::TestSupport::LogCapture;

// Eleven decimal numbers joined by colons; only the first (a signed 32-bit
// part) may be negative.
bool IsSessionIdentifier(const std::string& text) {
    static const std::regex pattern("-?[0-9]+(:[0-9]+){10}");
    return std::regex_match(text, pattern);
}

std::shared_ptr<CEventTrackingSession> AddSession(const std::shared_ptr<zk::CHierarchy>& map,
                                                  const std::string& name = "EventTrackingSession") {
    if (!map) return nullptr;
    return HeldAs<CEventTrackingSession>(
        map->CreateObject(CEventTrackingSession::GetStaticTypeInfo(), name, map->GetRoot()));
}

// A garden map holding sessions with the given stored identifiers.
void WriteGardenWithSessions(const std::string& folder, const std::vector<std::string>& identifiers) {
    projecttest::FileBuilder garden;
    for (size_t i = 0; i < identifiers.size(); ++i) {
        auto session = garden.Add<CEventTrackingSession>("Session" + std::to_string(i));
        ASSERT_TRUE(session);
        session->m_SessionId = identifiers[i];
    }
    garden.Save(folder, "garden.morlmap");
}

TEST(RepSession, RegistersOneStateFieldWithoutDescription) {
    actiontest::ExpectDeclaredFields({{"CEventTrackingSession", {{"Session ID", zk::kFieldFlag1, ""}}}});
    CEventTrackingSession session;
    EXPECT_EQ(session.GetSessionId(), "");
}

TEST(RepSession, AFreshSessionMakesItsIdentifierOnceAndStartsANewSession) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    std::shared_ptr<CEventTrackingSession> session = AddSession(world.game.Map("garden.morlmap"));
    ASSERT_TRUE(session);
    const std::string id = session->GetSessionId();
    EXPECT_TRUE(IsSessionIdentifier(id)) << id;
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].kind, "start");
    EXPECT_EQ(world.Tracker().calls[0].sessionId, id);
    EXPECT_TRUE(world.Tracker().calls[0].isNew);

    // Created again, it keeps its identifier and continues the session.
    world.Tracker().Clear();
    session->OnCreate(false);
    EXPECT_EQ(session->GetSessionId(), id);
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].sessionId, id);
    EXPECT_FALSE(world.Tracker().calls[0].isNew);

    // Created while loading, it waits for its fields and OnLoad.
    world.Tracker().Clear();
    session->OnCreate(true);
    EXPECT_TRUE(world.Tracker().calls.empty());
}

TEST(RepSession, FreshSessionsGetIdentifiersOfTheirOwn) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    std::set<std::string> identifiers;
    for (int i = 0; i < 8; ++i) {
        std::shared_ptr<CEventTrackingSession> session =
            AddSession(world.game.Map("garden.morlmap"), "Session" + std::to_string(i));
        ASSERT_TRUE(session);
        EXPECT_TRUE(IsSessionIdentifier(session->GetSessionId())) << session->GetSessionId();
        identifiers.insert(session->GetSessionId());
    }
    EXPECT_EQ(identifiers.size(), 8u);
}

TEST(RepSession, ASavedAndLoadedGameContinuesItsSession) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    std::shared_ptr<CEventTrackingSession> session = AddSession(world.game.Map("garden.morlmap"));
    ASSERT_TRUE(session);
    const std::string id = session->GetSessionId();
    ASSERT_TRUE(IsSessionIdentifier(id));
    session.reset();

    ASSERT_TRUE(world.game.SaveAndClose());
    world.Tracker().Clear();
    ASSERT_TRUE(world.game.OpenAndLoadGame());
    std::shared_ptr<CEventTrackingSession> loaded =
        FindAs<CEventTrackingSession>(world.game.Map("garden.morlmap"), "EventTrackingSession");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetSessionId(), id);
    const std::vector<STrackedCall> starts = world.Tracker().Of("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].sessionId, id);
    EXPECT_FALSE(starts[0].isNew);

    // The continued session's events carry the saved identifier.
    world.game.content->m_GameContentType = 1;
    world.Reporter().ReportStartHO("Garden.Chest");
    const std::vector<STrackedCall> events = world.Tracker().Of("session");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].sessionId, id);
}

TEST(RepSession, AMapSessionStartsWithItsStoredIdentifierAndAnEmptyOneStartsNothing) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.game.Close();
    WriteGardenWithSessions(world.game.world.Game(), {"", "7:1:2:3:4:5:6:7:8:9:10"});
    world.Tracker().Clear();
    world.game.Open();
    ASSERT_TRUE(world.game.content);
    ASSERT_TRUE(world.game.content->LoadGame(false));
    std::shared_ptr<zk::CHierarchy> garden = world.game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    std::shared_ptr<CEventTrackingSession> empty = FindAs<CEventTrackingSession>(garden, "Session0");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetSessionId(), "") << "a loaded object makes no identifier";
    const std::vector<STrackedCall> starts = world.Tracker().Of("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].sessionId, "7:1:2:3:4:5:6:7:8:9:10");
    EXPECT_FALSE(starts[0].isNew);
}

TEST(RepSession, WithoutAFeaturePackTheIdentifierIsStillMadeSilently) {
    projecttest::GameContentWorld game;
    game.Open();
    ASSERT_TRUE(game.content);
    ASSERT_TRUE(game.content->LoadGame(true));
    for (const bool quietPack : {false, true}) {
        projecttest::PackInstalled installed(quietPack ? std::make_shared<ZarnelTest::QuietFeaturePack>() : nullptr);
        LogCapture log;
        std::shared_ptr<CEventTrackingSession> session =
            AddSession(game.Map("garden.morlmap"), quietPack ? "Quiet" : "Bare");
        ASSERT_TRUE(session);
        EXPECT_TRUE(IsSessionIdentifier(session->GetSessionId()));
        session->OnLoad();
        EXPECT_TRUE(log.Empty());
    }
}

}  // namespace
}  // namespace reptest

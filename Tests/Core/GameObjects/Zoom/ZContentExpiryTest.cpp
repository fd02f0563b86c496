// A zoom content's "Expired Counter" run down by the real decrement-zoom-
// counter action on a map written and loaded by the engine and updated frame
// by frame: each firing lowers a positive counter once, logs it, and the
// last one hides the content and fires "OnExpired" (its actions, then its
// trigger); a counter at 0 or below stays as it is. The hint search's fake
// firing fires "OnExpired" at a counter of 1 and changes nothing; Expire
// ends a counting content at once; an expired content stays expired in the
// written map and refuses to show.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/GameObjects/Zoom/ZContentTestClasses.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

constexpr const char* kDecrementing = "Decrementing zoom counter in action CDecZoomCounterAction";
constexpr const char* kWaiting = "Decrementing zoom counter in action CDecZoomCounterAction after 0.000000 seconds";
constexpr const char* kFakeDecrementing = "Fake decrementing zoom counter in action CDecZoomCounterAction";

// A zoom scene holding the content "Zoom" (not shown), whose "OnExpired"
// logs "zoom expired"; the action "OnClick_dec" of the widget "Owner" inside
// the content decrements it at once.
struct ExpiryMap {
    void Load(int counter) {
        auto scene = world.Add("CZoomScene", "Zooms");
        ASSERT_TRUE(world.Set(scene, "ZoomSceneMigratedFlag", "1"));
        auto zoomObject = world.Add("CZoomContent", "Zoom", scene);
        ASSERT_TRUE(world.Set(zoomObject, "Expired Counter", std::to_string(counter)));
        auto note = world.Add("CLogDebugInfoAction", "OnExpired_note", zoomObject);
        ASSERT_TRUE(world.Set(note, "Log text", "zoom expired"));
        auto owner = world.Add("CWidget", "Owner", zoomObject);
        auto action = world.Add("CDecZoomCounterAction", "OnClick_dec", owner);
        ASSERT_TRUE(world.Set(action, "Time To Decrement Expired", "0"));
        map = world.SaveAndLoad("expiry.morlmap");
        ASSERT_TRUE(map);
        zoom = world.FindAs<CZoomContent>("Zoom");
        ASSERT_TRUE(zoom);
        ASSERT_TRUE(ears.Listen(zoom, {"OnExpired"}));
    }
    // The owner's "OnClick" actions, then frames until the action's timer
    // has run.
    void Fire() {
        CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick");
        for (int i = 0; i < 3; ++i) map->Update(0.05f);
    }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CZoomContent> zoom;
    EarLog ears;
    LogLines log;
};

struct SExpiryCase {
    int counter;
    int firings;
    int counterAfter;
    Lines warnings;
    Lines messages;
};

void PrintTo(const SExpiryCase& row, std::ostream* out) {
    *out << "counter " << row.counter << ", " << row.firings << " firings";
}

// The messages of n firings of which the last ones reach an expired content.
Lines Firings(int count, int expiredAt) {
    Lines lines;
    for (int i = 1; i <= count; ++i) {
        lines.push_back(kWaiting);
        lines.push_back(kDecrementing);
        if (i == expiredAt) {
            lines.push_back("zoom expired");
            lines.push_back("heard Zoom.OnExpired");
        }
    }
    return lines;
}

std::vector<SExpiryCase> ExpiryCases() {
    const Lines none;
    const Lines end = {"Try to hide zoom"};
    return {
        {-1, 1, -1, none, Firings(1, 0)},
        {-1, 2, -1, none, Firings(2, 0)},
        {-1, 3, -1, none, Firings(3, 0)},
        {1, 1, 0, {"DecExpiredCounter: 0", "Try to hide zoom"}, Firings(1, 1)},
        {1, 2, 0, {"DecExpiredCounter: 0", "Try to hide zoom"}, Firings(2, 1)},
        {1, 3, 0, {"DecExpiredCounter: 0", "Try to hide zoom"}, Firings(3, 1)},
        {2, 1, 1, {"DecExpiredCounter: 1"}, Firings(1, 0)},
        {2, 2, 0, {"DecExpiredCounter: 1", "DecExpiredCounter: 0", "Try to hide zoom"}, Firings(2, 2)},
        {2, 3, 0, {"DecExpiredCounter: 1", "DecExpiredCounter: 0", "Try to hide zoom"}, Firings(3, 2)},
        {5, 1, 4, {"DecExpiredCounter: 4"}, Firings(1, 0)},
        {5, 2, 3, {"DecExpiredCounter: 4", "DecExpiredCounter: 3"}, Firings(2, 0)},
        {5, 3, 2, {"DecExpiredCounter: 4", "DecExpiredCounter: 3", "DecExpiredCounter: 2"}, Firings(3, 0)},
    };
}

class ZContentExpiry : public ::testing::TestWithParam<SExpiryCase>, public ExpiryMap {};

TEST_P(ZContentExpiry, EachFiringOfTheActionRunsTheCounterDownOnce) {
    const SExpiryCase& row = GetParam();
    Load(row.counter);
    log.Clear();
    for (int i = 0; i < row.firings; ++i) Fire();
    EXPECT_EQ(zoom->GetExpiredCounter(), row.counterAfter);
    EXPECT_EQ(zoom->IsExpired(), row.counterAfter == 0);
    EXPECT_EQ(log.Warnings(), row.warnings);
    EXPECT_EQ(log.Messages(), row.messages) << "the actions of \"OnExpired\" run before its trigger fires";
    EXPECT_TRUE(log.Errors().empty()) << "the content's own zoom scene is asked to hide it";
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentExpiry, ::testing::ValuesIn(ExpiryCases()));

class ZContentExpiryForms : public ::testing::Test, public ExpiryMap {
protected:
    void TearDown() override {
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
    }
};

TEST_F(ZContentExpiryForms, FakeFiringAtOneFiresOnExpiredAndLeavesTheCounter) {
    Load(1);
    log.Clear();
    CActionLogic::SetFakeFireMode(true);
    CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick");
    CActionLogic::SetFakeFireMode(false);
    EXPECT_EQ(zoom->GetExpiredCounter(), 1);
    EXPECT_EQ(log.Messages(), (Lines{kFakeDecrementing, "heard Zoom.OnExpired"}))
        << "the actions under \"OnExpired\" are only simulated";
    EXPECT_TRUE(log.Warnings().empty());
    // The real firing afterwards still counts from 1.
    Fire();
    EXPECT_EQ(zoom->GetExpiredCounter(), 0);
}

TEST_F(ZContentExpiryForms, FakeFiringAboveOneDoesNothing) {
    Load(2);
    log.Clear();
    CActionLogic::SetFakeFireMode(true);
    CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick");
    CActionLogic::SetFakeFireMode(false);
    EXPECT_EQ(zoom->GetExpiredCounter(), 2);
    EXPECT_EQ(log.Messages(), Lines{kFakeDecrementing});
    zoom->FakeDecExpiredCounter();
    EXPECT_EQ(log.Messages(), Lines{kFakeDecrementing}) << "nothing heard";
}

TEST_F(ZContentExpiryForms, ExpireEndsACountingContentAtOnce) {
    Load(5);
    log.Clear();
    zoom->Expire();
    EXPECT_EQ(zoom->GetExpiredCounter(), 0);
    EXPECT_EQ(log.Warnings(), (Lines{"DecExpiredCounter: 0", "Try to hide zoom"}));
    EXPECT_EQ(log.Messages(), (Lines{"zoom expired", "heard Zoom.OnExpired"}));
    log.Clear();
    zoom->Expire();
    zoom->DecExpiredCounter();
    EXPECT_EQ(zoom->GetExpiredCounter(), 0);
    EXPECT_TRUE(log.Warnings().empty() && log.Messages().empty()) << "nothing more after 0";
}

TEST_F(ZContentExpiryForms, ExpireLeavesAContentThatDoesNotCount) {
    Load(-1);
    log.Clear();
    zoom->Expire();
    EXPECT_EQ(zoom->GetExpiredCounter(), -1);
    EXPECT_FALSE(zoom->IsExpired());
    EXPECT_TRUE(log.Warnings().empty() && log.Messages().empty());
}

TEST_F(ZContentExpiryForms, AnExpiredContentIsStoredExpiredAndRefusesToShow) {
    Load(1);
    Fire();
    ASSERT_TRUE(zoom->IsExpired());
    ASSERT_TRUE(map->Save("expired.morlmap", world.Game()));
    std::shared_ptr<CHierarchy> read = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(read->Load(world.Game() + "/expired.morlmap", true));
    auto back = projecttest::FindAs<CZoomContent>(read, "Zoom");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsExpired());
    log.Clear();
    back->Show();
    EXPECT_EQ(log.Warnings(), Lines{"Trying to show expired zoom: '" + back->GetPath() + "'. Operation skipped."});
    EXPECT_TRUE(log.Errors().empty()) << "refused before anything else is looked up";
    read->Finalize();
}

}  // namespace
}  // namespace zcontenttest

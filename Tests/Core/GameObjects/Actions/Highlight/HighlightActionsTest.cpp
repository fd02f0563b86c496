// The invoke and close highlight actions fired through the real FireActions
// on a loaded map: each acts on the typed highlight or the extended one,
// whichever its reference names, logs the invoke line of that kind, and
// answers true whenever the reference resolves, also for an object of
// neither kind; an unset or deleted reference fires nothing.

#include "Core/Source/GameObjects/Actions/Highlight/HighlightActions.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace highlightactionstest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

// "HL" (a typed highlight), "HX" (an extended one), "Other" (a widget) and
// "Gone" (a highlight deleted after loading); "Owner" fires the action of
// the class at the named object.
struct HighlightActionMap {
    bool Load(const std::string& className, const std::string& target) {
        auto scene = world.Add("CBaseScene2D", "Scene");
        auto hl = world.Add("CHighLight", "HL", scene);
        auto hx = world.Add("CHighLightEx", "HX", scene);
        auto other = world.Add("CWidget", "Other", scene);
        auto gone = world.Add("CHighLight", "Gone", scene);
        auto owner = world.Add("CWidget", "Owner", scene);
        auto action = world.Add(className, "OnClick_hl", owner);
        if (!hl || !hx || !other || !gone || !action) return false;
        if (!target.empty()) {
            const HierarchyObjectPtr named = target == "HL"      ? hl
                                             : target == "HX"    ? hx
                                             : target == "Other" ? other
                                                                 : gone;
            if (!world.Link(action, "Highlight", named)) return false;
        }
        map = world.SaveAndLoad("highlights.morlmap");
        if (!map) return false;
        map->DestroyObject(world.Find("Gone"));
        return true;
    }
    bool Fire() { return CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"); }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
};

TEST(InvokeHLAction, InvokesEitherKindAndAnswersWhenTheReferenceResolves) {
    const struct {
        const char* target;
        bool fired;
        bool hlActive;
        bool hxActive;
        const char* line;  // the invoke line's text before the path
    } rows[] = {
        {"HL", true, true, false, "Invoking HL "}, {"HX", true, false, true, "Invoking HL: "},
        {"Other", true, false, false, nullptr},    {"Gone", false, false, false, nullptr},
        {"", false, false, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("target '") + row.target + "'");
        HighlightActionMap map;
        ASSERT_TRUE(map.Load("CInvokeHLAction", row.target));
        auto hl = map.world.FindAs<CHighLight>("HL");
        auto hx = map.world.FindAs<CHighLightEx>("HX");
        ASSERT_TRUE(hl && hx);
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(map.world.FindAs<CActionLogic>("OnClick_hl"), {"OnFired"}));
        LogLines log;
        EXPECT_EQ(map.Fire(), row.fired);
        EXPECT_EQ(heard.Heard().size(), row.fired ? 1u : 0u);
        EXPECT_EQ(hl->IsActive(), row.hlActive);
        EXPECT_EQ(hx->IsHighlightActive(), row.hxActive);
        const std::string path = row.hlActive ? hl->GetPath() : hx->GetPath();
        EXPECT_EQ(log.Count('m', std::string(row.line ? row.line : "") + path), row.line ? 1u : 0u);
        EXPECT_EQ(log.Count('m', "Invoking HL " + hx->GetPath()), 0u);
    }
}

TEST(CloseHLAction, AsksEitherKindToCloseAndAnswersWhenTheReferenceResolves) {
    const struct {
        const char* target;
        bool fired;
    } rows[] = {{"HL", true}, {"HX", true}, {"Other", true}, {"Gone", false}, {"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("target '") + row.target + "'");
        HighlightActionMap map;
        ASSERT_TRUE(map.Load("CCloseHLAction", row.target));
        auto hl = map.world.FindAs<CHighLight>("HL");
        auto hx = map.world.FindAs<CHighLightEx>("HX");
        ASSERT_TRUE(hl && hx);
        // Both shown and done with their entry, so a close request closes.
        hl->Invoke();
        hx->Invoke();
        for (int frame = 0; frame < 40; ++frame) map.map->Update(0.1f);
        ASSERT_TRUE(hl->IsActive());
        ASSERT_TRUE(hx->IsHighlightActive());
        ASSERT_FALSE(hl->IsClosing());
        ASSERT_FALSE(hx->IsFadingOut());
        EXPECT_EQ(map.Fire(), row.fired);
        const std::string target = row.target;
        // Outside the current map a highlight fades out at once.
        EXPECT_EQ(hl->IsClosing() || !hl->IsActive(), target == "HL");
        EXPECT_EQ(hx->IsFadingOut() || !hx->IsHighlightActive(), target == "HX");
    }
    for (const char* name : {"CInvokeHLAction", "CCloseHLAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace highlightactionstest

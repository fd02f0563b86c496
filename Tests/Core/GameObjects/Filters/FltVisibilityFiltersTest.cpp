// The filters that answer the visibility question, in a real project whose
// "game.json" the test writes: the edition filter, the external-links and
// game.json switch filters and the debug filter. Each decides its whole
// subtree, asks its own Visible flag first, lets everything through outside
// a project and answers anew at every question.

#include "Tests/Core/GameObjects/Filters/FltFilterGame.h"

#include "Core/Source/GameObjects/Filters/CheatProfileFilter.h"
#include "Core/Source/GameObjects/Filters/ContentFilter.h"
#include "Core/Source/GameObjects/Filters/DebugFilter.h"
#include "Core/Source/GameObjects/Filters/ExternalLinksFilter.h"
#include "Core/Source/GameObjects/Filters/VarFilter.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace projecttest {
namespace {

// The filter and its child answer alike.
::testing::AssertionResult FltShows(const MapGame& game, const std::string& name, bool expected) {
    auto filter = game.In<zk::CVisibleObject>(name);
    auto child = game.In<zk::CWidget>(name + "_Child");
    if (!filter || !child) return ::testing::AssertionFailure() << name << " is missing";
    if (filter->IsVisible() != expected || child->IsVisible() != expected)
        return ::testing::AssertionFailure() << name << ": filter " << filter->IsVisible() << ", child "
                                             << child->IsVisible() << ", expected " << expected;
    return ::testing::AssertionSuccess();
}

void FltMergeJson(const std::string& text) {
    std::shared_ptr<zk::IJSONManager> json = zk::GetJSONManager();
    ASSERT_TRUE(json);
    json->InsertJsonData(text);
}

// Filters of each edition value: 0, 1 and two values no edition has.
FltLevel FltEditionLevel(const std::string& gameJson) {
    FltLevel level;
    level.gameJson = gameJson;
    level.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        for (int type : {0, 1, 2, 7}) {
            auto filter = FltAddWithChild<zk::CContentFilter>(map, "Edition" + std::to_string(type), scene);
            ASSERT_TRUE(filter);
            filter->m_ContentType = type;
        }
    };
    return level;
}

TEST(FltContentFilter, EachEditionShowsItsOwnContentOnly) {
    const struct {
        const char* gameJson;
        bool collectors;
    } editions[] = {{R"({"is_ce": "1"})", true}, {R"({"is_ce": "0"})", false}, {"{}", false}};
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.gameJson);
        MapGame game(FltLevelLayout(FltEditionLevel(edition.gameJson)));
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_EQ(game.project->IsCE(), edition.collectors);
        EXPECT_TRUE(FltShows(game, "Edition0", !edition.collectors));
        EXPECT_TRUE(FltShows(game, "Edition1", edition.collectors));
        EXPECT_TRUE(FltShows(game, "Edition2", false)) << "the extras value hides in every edition";
        EXPECT_TRUE(FltShows(game, "Edition7", false));
    }
}

TEST(FltContentFilter, TheAnswerFollowsTheEditionAtEveryQuestion) {
    MapGame game(FltLevelLayout(FltEditionLevel("{}")));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(FltShows(game, "Edition0", true));
    FltMergeJson(R"({"is_ce": "true"})");
    EXPECT_TRUE(FltShows(game, "Edition0", false)) << "not cached: no enter in between";
    EXPECT_TRUE(FltShows(game, "Edition1", true));
}

FltLevel FltLinksLevel(const std::string& gameJson) {
    FltLevel level;
    level.gameJson = gameJson;
    level.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto allowed = FltAddWithChild<zk::CExternalLinksFilter>(map, "IfAllowed", scene);
        auto refused = FltAddWithChild<zk::CExternalLinksFilter>(map, "IfRefused", scene);
        ASSERT_TRUE(allowed && refused);
        EXPECT_TRUE(allowed->m_ShowChildrenIfAllowed) << "shows where links are allowed by default";
        refused->m_ShowChildrenIfAllowed = false;
    };
    return level;
}

TEST(FltExternalLinksFilter, TheSwitchDecidesAndIsReadAtEveryQuestion) {
    MapGame game(FltLevelLayout(FltLinksLevel(R"({"allow_external_links": "True"})")));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(FltShows(game, "IfAllowed", true));
    EXPECT_TRUE(FltShows(game, "IfRefused", false));
    for (const char* off : {R"({"allow_external_links": "0"})", R"({"allow_external_links": "no"})"}) {
        SCOPED_TRACE(off);
        FltMergeJson(off);
        EXPECT_TRUE(FltShows(game, "IfAllowed", false));
        EXPECT_TRUE(FltShows(game, "IfRefused", true));
        FltMergeJson(R"({"allow_external_links": "1"})");
        EXPECT_TRUE(FltShows(game, "IfAllowed", true));
    }
}

TEST(FltExternalLinksFilter, AMissingKeyCountsAsRefused) {
    MapGame game(FltLevelLayout(FltLinksLevel("{}")));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(FltShows(game, "IfAllowed", false));
    EXPECT_TRUE(FltShows(game, "IfRefused", true));
}

// The game.json values and whether each counts as on.
struct FltSwitchCase {
    const char* key;
    bool on;
};
const FltSwitchCase kFltSwitchCases[] = {
    {"one", true},        {"upper", true},         {"lower", true},    {"mixed", true},   {"yes", false},
    {"two", false},       {"empty", false},        {"missing", false}, {"spaced", false}, {"literalTrue", true},
    {"literalOne", true}, {"literalFalse", false}, {"zero", false},
};
const char* const kFltSwitchJson = R"({
    "one": "1", "upper": "TRUE", "lower": "true", "mixed": "tRuE", "yes": "yes", "two": "2", "empty": "",
    "spaced": " true", "literalTrue": true, "literalOne": 1, "literalFalse": false, "zero": "0"
})";

// A var filter per key and wish: "<key>.on" shows when the key is on (the
// default), "<key>.off" when it is off or missing.
FltLevel FltVarLevel(const std::string& gameJson) {
    FltLevel level;
    level.gameJson = gameJson;
    level.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        for (const FltSwitchCase& c : kFltSwitchCases) {
            auto whenOn = FltAddWithChild<zk::CVarFilter>(map, std::string(c.key) + "_on", scene);
            auto whenOff = FltAddWithChild<zk::CVarFilter>(map, std::string(c.key) + "_off", scene);
            ASSERT_TRUE(whenOn && whenOff);
            EXPECT_TRUE(whenOn->m_ShowChildrenIfTrue);
            whenOn->m_VarName = c.key;
            whenOff->m_VarName = c.key;
            whenOff->m_ShowChildrenIfTrue = false;
        }
        // Without a key name nothing is read: off.
        auto unnamed = FltAddWithChild<zk::CVarFilter>(map, "unnamed", scene);
        ASSERT_TRUE(unnamed);
    };
    return level;
}

TEST(FltVarFilter, OneAndTrueInAnyCaseAreOnEverythingElseIsOff) {
    MapGame game(FltLevelLayout(FltVarLevel(kFltSwitchJson)));
    ASSERT_TRUE(game.Enter("Level1"));
    for (const FltSwitchCase& c : kFltSwitchCases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(FltShows(game, std::string(c.key) + "_on", c.on));
        EXPECT_TRUE(FltShows(game, std::string(c.key) + "_off", !c.on));
    }
    EXPECT_TRUE(FltShows(game, "unnamed", false));
}

TEST(FltVarFilter, AGarbageGameJsonLeavesEveryKeyMissing) {
    LogCapture log;
    FltLevel level = FltVarLevel("{\"one\": \"1\", \"lower\": tru");
    const auto varObjects = level.objects;
    level.objects = [varObjects](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        varObjects(map, scene);
        FltAddWithChild<zk::CExternalLinksFilter>(map, "Links", scene);
        FltAddWithChild<zk::CContentFilter>(map, "Standard", scene);
    };
    MapGame game(FltLevelLayout(level));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(log.Contains("JSONManager: Failed to parse")) << "the store reports the file";
    for (const FltSwitchCase& c : kFltSwitchCases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(FltShows(game, std::string(c.key) + "_on", false));
        EXPECT_TRUE(FltShows(game, std::string(c.key) + "_off", true));
    }
    EXPECT_TRUE(FltShows(game, "Links", false));
    EXPECT_TRUE(FltShows(game, "Standard", true)) << "no \"is_ce\": the standard edition";
}

TEST(FltDebugFilter, ASetFieldFiltersTheSubtreeOut) {
    FltLevel level;
    level.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto set = FltAddWithChild<zk::CDebugFilter>(map, "Set", scene);
        auto clear = FltAddWithChild<zk::CDebugFilter>(map, "Clear", scene);
        ASSERT_TRUE(set && clear);
        EXPECT_TRUE(set->m_ShowChildrenIfDebug);
        clear->m_ShowChildrenIfDebug = false;
    };
    MapGame game(FltLevelLayout(level));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(FltShows(game, "Set", false));
    EXPECT_TRUE(FltShows(game, "Clear", true));
}

// Every visibility filter with settings that hide in a project: outside one
// they let everything through, but never past their own Visible flag or a
// hidden parent.
TEST(FltVisibilityFilters, OutsideAProjectOnlyTheirOwnVisibilityCounts) {
    FltLevel hiding;
    hiding.objects = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        auto hidden = FltAddWithChild<zk::CContentFilter>(map, "Hidden", scene);
        ASSERT_TRUE(hidden);
        hidden->SetVisible(false);
    };
    MapGame game(FltLevelLayout(hiding));
    ASSERT_TRUE(game.Enter("Level1"));
    EXPECT_TRUE(FltShows(game, "Hidden", false)) << "the standard edition, but the filter is hidden itself";

    FileBuilder loose;
    auto parent = loose.Add<zk::CWidget>("Parent");
    ASSERT_TRUE(parent);
    auto edition = FltAddWithChild<zk::CContentFilter>(loose, "Edition", parent->GetObjectSelf());
    auto links = FltAddWithChild<zk::CExternalLinksFilter>(loose, "Links", parent->GetObjectSelf());
    auto var = FltAddWithChild<zk::CVarFilter>(loose, "Var", parent->GetObjectSelf());
    auto debug = FltAddWithChild<zk::CDebugFilter>(loose, "Debug", parent->GetObjectSelf());
    auto cheat = FltAddWithChild<zk::CCheatProfileFilter>(loose, "Cheat", parent->GetObjectSelf());
    ASSERT_TRUE(edition && links && var && debug && cheat);
    edition->m_ContentType = 2;
    var->m_VarName = "missing";
    const std::vector<std::shared_ptr<zk::CVisibleObject>> filters = {edition, links, var, debug, cheat};
    for (const auto& filter : filters) {
        SCOPED_TRACE(filter->GetName());
        auto child = FindAs<zk::CWidget>(loose.Get(), filter->GetName() + "_Child");
        ASSERT_TRUE(child);
        EXPECT_TRUE(filter->IsVisible()) << "no project: through";
        EXPECT_TRUE(child->IsVisible());
        filter->SetVisible(false);
        EXPECT_FALSE(filter->IsVisible()) << "its own flag first";
        EXPECT_FALSE(child->IsVisible());
        filter->SetVisible(true);
        parent->SetVisible(false);
        EXPECT_FALSE(filter->IsVisible()) << "a hidden parent first";
        parent->SetVisible(true);
    }
}

}  // namespace
}  // namespace projecttest

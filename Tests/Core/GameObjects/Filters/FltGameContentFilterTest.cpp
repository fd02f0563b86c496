// The game-content filter in real projects: at each location enter it shows
// itself when the current content's kind is its "Content Type" (4 when no
// content is current), the other way round with "Invert function"; between
// enters nothing changes, and without a project it shows only inverted.

#include "Tests/Core/GameObjects/Filters/FltFilterGame.h"

#include "Core/Source/GameObjects/Filters/GameContentFilter.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <gtest/gtest.h>

#include <string>

namespace projecttest {
namespace {

constexpr int kFltNoContentKind = 4;
constexpr int kFltKinds[] = {0, 1, 2, kFltNoContentKind};

std::string FltKindName(int type, bool inverted) { return "Kind" + std::to_string(type) + (inverted ? "Inv" : ""); }

// A filter per kind, plain and inverted.
void FltAddKindFilters(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    for (int type : kFltKinds)
        for (bool inverted : {false, true}) {
            auto filter = FltAddWithChild<zk::CGameContentFilter>(map, FltKindName(type, inverted), scene);
            ASSERT_TRUE(filter);
            filter->m_ContentType = type;
            filter->m_InvertFunction = inverted;
        }
}

void FltExpectKindFilters(const MapGame& game, int kind) {
    for (int type : kFltKinds)
        for (bool inverted : {false, true}) {
            const std::string name = FltKindName(type, inverted);
            SCOPED_TRACE(name);
            auto filter = game.In<zk::CGameContentFilter>(name);
            auto child = game.In<zk::CWidget>(name + "_Child");
            ASSERT_TRUE(filter && child);
            const bool expected = (type == kind) != inverted;
            EXPECT_EQ(filter->IsVisibleLocal(), expected) << "its own Visible flag is set";
            EXPECT_EQ(child->IsVisible(), expected);
        }
}

TEST(FltGameContentFilter, EachContentKindShowsItsFiltersAtTheEnter) {
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        FltLevel level;
        level.contentKind = kind;
        level.objects = FltAddKindFilters;
        MapGame game(FltLevelLayout(level));
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_EQ(game.project->GetGameContentKind(), kind);
        FltExpectKindFilters(game, kind);
    }
}

TEST(FltGameContentFilter, WithoutACurrentContentTheKindIsFour) {
    MapGame game([](MapGameLayout& layout) {
        // The main menu, where no content is current, holds the filters.
        FileBuilder menu;
        auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
        FltAddKindFilters(menu, scene->GetObjectSelf());
        menu.Save(layout.folder, "menu.morlmap");
    });
    ASSERT_TRUE(game.project);
    game.Frames(2);
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    ASSERT_EQ(game.project->GetGameContentKind(), kFltNoContentKind);
    FltExpectKindFilters(game, kFltNoContentKind);
}

TEST(FltGameContentFilter, AChangeOfKindWaitsForTheNextEnter) {
    FltLevel level;
    level.objects = FltAddKindFilters;
    MapGame game(FltLevelLayout(level));
    ASSERT_TRUE(game.Enter("Level1"));
    FltExpectKindFilters(game, 0);
    std::shared_ptr<zk::CProject_GameContent> content = game.project->FindGameContentByName("Content_SE");
    ASSERT_TRUE(content);
    content->m_GameContentType = 1;
    ASSERT_EQ(game.project->GetGameContentKind(), 1);
    FltExpectKindFilters(game, 0);
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    map->LeaveLocation();
    map->EnterLocation();
    FltExpectKindFilters(game, 1);
}

TEST(FltGameContentFilter, WithoutAProjectOnlyAnInvertedFilterShows) {
    MapGame game(FltLevelLayout(FltLevel{}));
    ASSERT_TRUE(game.Enter("Level1"));
    FileBuilder loose;
    for (int type : kFltKinds)
        for (bool inverted : {false, true}) {
            SCOPED_TRACE(FltKindName(type, inverted));
            auto filter = loose.Add<zk::CGameContentFilter>(FltKindName(type, inverted));
            ASSERT_TRUE(filter);
            filter->m_ContentType = type;
            filter->m_InvertFunction = inverted;
            filter->SetVisible(!inverted);
            filter->EnterLocation();
            EXPECT_EQ(filter->IsVisibleLocal(), inverted);
        }
}

}  // namespace
}  // namespace projecttest

// References of a map location that do not resolve are skipped without a
// word, and what a location hands the font preparation and the map's
// render queue.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mloctest {
namespace {

using projecttest::LogCapture;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(MLocReferences, UnresolvedReferencesAreSkippedSilently) {
    MLocWorld game;
    auto a = game.Location("LocA");
    auto macro = game.Macro();
    auto map = game.Map();
    ASSERT_TRUE(a && macro && map);
    // Each reference names an object of another class.
    a->m_MacroLocation = map;
    a->m_ContextOffset = map;
    a->m_LinkedWidgets.emplace_back(map);
    a->m_LinkedWidgetsHide.emplace_back(map);
    macro->m_MainLocation = map;
    LogCapture log;
    ASSERT_TRUE(game.Visit("A"));
    EXPECT_TRUE(a->m_Visited);
    EXPECT_FALSE(a->GetMacroLocation());
    EXPECT_FALSE(macro->GetMainLocation());
    EXPECT_TRUE(game.OnMap<zk::CPanel>("ShownOnA")->IsVisibleLocal()) << "the listed widget still shows";
    EXPECT_FALSE(game.OnMap<zk::CPanel>("HiddenOnA")->IsVisibleLocal());
    game.Low().MouseMove(game.PointOn(*a), 0);
    game.Frames(1);
    EXPECT_EQ(game.Hud()->GetCursorContextOwner(), a) << "the location itself holds the text";
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.kind == 'e' && entry.function.find("zk::CGameMap") == 0) errors.push_back(entry.message);
    EXPECT_EQ(errors, (std::vector<std::string>{"Can't aquire hierarchy pointer"})) << "Gone's only";
}

TEST(MLocReferences, TheContextTextsGoToTheHudsLabelFont) {
    MLocWorld game;
    auto a = game.Location("LocA");
    auto macro = game.Macro();
    ASSERT_TRUE(a && macro);
    Pairs texts;
    a->GatherFontTexts(texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), (std::pair<std::string, std::string>{"context", "To A"}));
    texts.clear();
    macro->GatherFontTexts(texts);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], (std::pair<std::string, std::string>{"context", "District"}));
    EXPECT_EQ(texts.back(), (std::pair<std::string, std::string>{"context", "Closed district"}));
}

TEST(MLocReferences, WithoutAHudTheTextsHaveNoFont) {
    MLocOptions options;
    options.hud = false;
    MLocWorld game(options);
    auto a = game.Location("LocA");
    ASSERT_TRUE(a);
    Pairs texts;
    a->GatherFontTexts(texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), (std::pair<std::string, std::string>{"", "To A"}));
}

TEST(MLocReferences, ALocationHandsTheMapItsHoverTexture) {
    MLocWorld game;
    auto a = game.Location("LocA");
    ASSERT_TRUE(a);
    std::vector<std::string> names;
    a->GatherMapTextures(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a_over.png"}));
    EXPECT_EQ(a->GetOverTexture(), "a_over.png");
    EXPECT_GE(game.Map()->GetRenderQueueIndex("a_over.png"), 0) << "the map ordered it at load";
}

}  // namespace
}  // namespace mloctest

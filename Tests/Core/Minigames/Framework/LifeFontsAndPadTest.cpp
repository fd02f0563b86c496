// The minigame's help text in the editor's font generation (the font name
// per content kind, the texts gathered with the HUD's help fonts) and its
// gamepad bindings, declared to and followed by a real gamepad controller.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lifetest {
namespace {

using projecttest::LogCapture;
using LifeFontTexts = std::vector<std::pair<std::string, std::string>>;

TEST(LifeFonts, TheHelpTextTakesTheHelpFontOfTheContentKind) {
    auto map = ZarnelTest::MakeHierarchy("LifeFontNames");
    auto minigame = MakeLifeProbe(*map);
    ASSERT_TRUE(minigame);
    const std::pair<int, const char*> kinds[] = {
        {0, "HelpText_MG_SE"}, {1, "HelpText_MG_CE"}, {2, "HelpText_MG_Extras"}, {4, "HelpText_MG"}};
    for (const auto& [kind, font] : kinds) {
        std::vector<std::string> fonts{"Earlier"};
        std::string extra;
        EXPECT_TRUE(minigame->GetTextFontName("Help Text", kind, fonts, extra)) << kind;
        EXPECT_EQ(fonts, (std::vector<std::string>{"Earlier", font})) << kind;
    }
    std::vector<std::string> fonts;
    std::string extra;
    zk::CGameObject plain;
    std::vector<std::string> inherited;
    const bool inheritedAnswer = plain.GetTextFontName("XboxLive Help Context", 0, inherited, extra);
    EXPECT_EQ(minigame->GetTextFontName("XboxLive Help Context", 0, fonts, extra), inheritedAnswer);
    EXPECT_EQ(fonts, inherited) << "another field answers as any game object";
    map->Finalize();
}

// The gathered pairs that carry the text.
LifeFontTexts LifeWithText(const LifeFontTexts& all, const std::string& text) {
    LifeFontTexts found;
    for (const auto& pair : all)
        if (pair.second == text) found.push_back(pair);
    return found;
}

TEST(LifeFonts, TheHelpTextIsGatheredWithTheHudsHelpLabelAndHelpDialogFonts) {
    const char* const text = "HELP_ATTIC_PUZZLE";
    struct Row {
        const char* name;
        bool hud;
        bool helpLabel;
        LifeFontTexts gathered;
        // The HUD's missing help label is logged; otherwise no error is.
        bool logsTheLabel;
    };
    const Row rows[] = {
        {"the help label's and the help dialog's fonts",
         true,
         true,
         {{"MinigameHelpFont", text}, {"HelpDialogFont", text}},
         false},
        {"a HUD without a help label: logged, only the dialog's font", true, false, {{"HelpDialogFont", text}}, true},
        {"without a HUD: nothing gathered and nothing logged", false, true, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LifeOptions options;
        options.hud = row.hud;
        options.helpLabel = row.helpLabel;
        LifeGame game(options);
        ASSERT_TRUE(game.Enter("Hall"));
        auto puzzle = game.Puzzle();
        ASSERT_TRUE(puzzle);
        if (!row.hud) ASSERT_FALSE(zk::GetActiveHUD());
        LogCapture log;
        LifeFontTexts gathered;
        puzzle->GatherFontTexts(gathered);
        EXPECT_EQ(LifeWithText(gathered, text), row.gathered);
        if (row.logsTheLabel)
            EXPECT_TRUE(log.Has('e', "[GatherFontTexts] Unable to get font name for MiniGameHelp from HUD in " +
                                         puzzle->GetPath() + "!"));
        else
            EXPECT_TRUE(log.Messages('e').empty());
    }
}

TEST(LifePad, TheBindingsSwitchThePadOnAndOffAndPauseItDuringAnimations) {
    auto map = ZarnelTest::MakeHierarchy("LifePadPairs");
    auto minigame = MakeLifeProbe(*map);
    ASSERT_TRUE(minigame);
    for (const int32_t type : {0, 9, 17}) {
        std::vector<std::pair<int32_t, std::string>> pairs;
        EXPECT_EQ(minigame->GetGamepadInputTriggers(pairs, type), 9) << type;
        EXPECT_EQ(pairs, (std::vector<std::pair<int32_t, std::string>>{{0, "Minigame started"},
                                                                       {0, "OnMinigameRestored"},
                                                                       {1, "Minigame stopped"},
                                                                       {1, "Minigame finished"},
                                                                       {1, "OnMinigameLeft"},
                                                                       {2, "OnAnimStart"},
                                                                       {3, "OnAnimEnd"}}))
            << type;
    }
    map->Finalize();
}

TEST(LifePad, TheAtticsControllerFollowsThePuzzle) {
    LifeGame game;
    ASSERT_TRUE(game.EnterAttic());
    auto puzzle = game.Puzzle();
    auto pad = projecttest::FindAs<zk::CGamepadInput>(game.Attic(), "PuzzlePad");
    ASSERT_TRUE(puzzle && pad);
    EXPECT_EQ(pad->GetInputType(), 9) << "the minigame's input type";
    EXPECT_FALSE(pad->IsActive());
    puzzle->LaunchGame();
    EXPECT_TRUE(pad->IsActive());
    puzzle->OnAnimStart();
    EXPECT_TRUE(pad->IsPaused());
    puzzle->OnAnimEnd();
    EXPECT_FALSE(pad->IsPaused());
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(pad->IsActive()) << "off while the player is elsewhere";
    ASSERT_TRUE(game.Enter("Attic"));
    EXPECT_TRUE(pad->IsActive()) << "on again when the game is restored";
    puzzle->PauseGame();
    EXPECT_FALSE(pad->IsActive());
}

}  // namespace
}  // namespace lifetest

// What a hierarchy switcher shows and asks fonts for, in a played project
// read from files: the font texts it gathers from the HUD's cursor-context
// label, the HUD's touch template and the gamepad object (and the error
// line when the HUD cannot name its font), the cursor-context font by game
// content, the context text and highlight scenario on hover, the gamepad
// prompt, and an item in hand that stops every use.

#include "Tests/Core/Objects/Switcher/SwitcherGame.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace switchertest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;
using Pairs = std::vector<std::pair<std::string, std::string>>;

bool Holds(const Pairs& pairs, const std::string& font, const std::string& text) {
    return std::find(pairs.begin(), pairs.end(), std::make_pair(font, text)) != pairs.end();
}

TEST(SwitcherTexts, FontTextsComeFromTheHUDItsTemplateAndTheGamepadObject) {
    LogCapture log;
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    ASSERT_TRUE(gamepad);
    gamepad->AddLabelFontName("pad");
    auto switcher = game.Switcher("Context");
    Pairs pairs;
    switcher->GatherFontTexts(pairs);
    EXPECT_TRUE(Holds(pairs, "context", "Go north")) << "the HUD's cursor-context label";
    EXPECT_TRUE(Holds(pairs, "hint", "Go north")) << "the label of the touch template";
    EXPECT_TRUE(Holds(pairs, "pad", "Go north")) << "the gamepad object's prompt font";
    EXPECT_FALSE(log.Contains("[GatherFontTexts]"));
}

TEST(SwitcherTexts, AHUDWithoutItsFontGivesTheErrorWithTheSwitchersPath) {
    SwitcherGameOptions options;
    options.contextLabel = false;
    LogCapture log;
    SwitcherGame game(options);
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Context");
    Pairs pairs;
    switcher->GatherFontTexts(pairs);
    const std::string line =
        "[GatherFontTexts] Unable to get font name for CursorContext from HUD in " + switcher->GetPath() + "!";
    EXPECT_TRUE(log.Has('e', line)) << line;
    EXPECT_TRUE(Holds(pairs, "hint", "Go north")) << "the template's labels still count";
    EXPECT_FALSE(Holds(pairs, "context", "Go north"));
}

TEST(SwitcherTexts, WithoutAHUDNothingComesFromItAndNothingIsLogged) {
    SwitcherGameOptions options;
    options.hud = false;
    LogCapture log;
    SwitcherGame game(options);
    ASSERT_TRUE(game.InLevel1());
    ASSERT_FALSE(GetActiveHUD());
    Pairs pairs;
    game.Switcher("Context")->GatherFontTexts(pairs);
    EXPECT_FALSE(Holds(pairs, "hint", "Go north"));
    EXPECT_FALSE(log.Contains("[GatherFontTexts]"));
}

TEST(SwitcherTexts, TheContextTextsFontIsNamedAfterTheGameContent) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Context");
    const std::pair<int, const char*> cases[] = {
        {0, "CursorContext_SE"}, {1, "CursorContext_CE"}, {2, "CursorContext_Extras"}, {7, "CursorContext"}};
    for (const auto& [kind, font] : cases) {
        std::vector<std::string> fonts;
        std::string extra;
        EXPECT_TRUE(switcher->GetTextFontName("Cursor Context Text", kind, fonts, extra));
        EXPECT_EQ(fonts, std::vector<std::string>{font}) << kind;
    }
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_FALSE(switcher->GetTextFontName("Hint Image", 0, fonts, extra)) << "no font for other fields";
    EXPECT_TRUE(fonts.empty());
}

TEST(SwitcherTexts, HoverShowsTheContextTextAndPlaysTheHighlightBothWays) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    std::shared_ptr<CHUD> hud = game.Hud();
    auto switcher = game.Switcher("Context");
    auto glow = game.Find<CScenario>("ContextGlow");
    ASSERT_TRUE(hud && switcher && glow);

    switcher->MouseEnter(nullptr, vec2{});
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "Go north");
    EXPECT_EQ(hud->GetCursorContextColor().a, 1.0f);
    EXPECT_EQ(hud->GetCursorContextColor().r, 1.0f);
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_TRUE(glow->IsForward());
    game.Frames(6);
    switcher->MouseLeave(nullptr, vec2{});
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    EXPECT_TRUE(glow->IsPlaying()) << "the running glow turns round";
    EXPECT_FALSE(glow->IsForward());
    switcher->MouseEnter(nullptr, vec2{});
    EXPECT_TRUE(glow->IsForward()) << "and round again";
    // A plain switcher shows no context text.
    switcher->MouseLeave(nullptr, vec2{});
    game.Switcher("ToLevel2")->MouseEnter(nullptr, vec2{});
    EXPECT_FALSE(hud->IsCursorContextTextShown());
}

TEST(SwitcherTexts, TheGamepadPromptTakesTheContextTextAndTheHintImage) {
    SwitcherGame game;
    ASSERT_TRUE(game.InLevel1());
    SGamepadActionTexts texts{"keep", "keep"};
    game.Switcher("Context")->GetGamepadActionTexts(CHierarchySwitcher::kGamepadSwitch, texts);
    EXPECT_EQ(texts.text, "Go north");
    EXPECT_EQ(texts.icon, "hint.png");
    SGamepadActionTexts other{"keep", "keep"};
    game.Switcher("Context")->GetGamepadActionTexts(3, other);
    EXPECT_EQ(other.text, "keep") << "not a switch action";
    EXPECT_EQ(other.icon, "keep");
    SGamepadActionTexts plain{"keep", "keep"};
    auto toLevel2 = game.Switcher("ToLevel2");
    toLevel2->GetGamepadActionTexts(CHierarchySwitcher::kGamepadSwitchBack, plain);
    EXPECT_EQ(plain.text, "keep") << "a plain switcher shows no context text";
    std::shared_ptr<ICursor> cursor = GetCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(plain.icon, cursor->GetCursorImageName("Default", cursor->IsCustomPresetMode()))
        << "without a hint image, the cursor's image";
    // Outside a map switch a plain switcher offers "Switch"; one whose
    // conditions fail offers nothing.
    std::vector<int32_t> offered;
    toLevel2->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, std::vector<int32_t>{CHierarchySwitcher::kGamepadSwitch});
    offered.clear();
    game.Switcher("Blocked")->GetSupportedGamepadActions(offered);
    EXPECT_TRUE(offered.empty());
}

TEST(SwitcherTexts, WithAnItemInHandAClickOrTapDoesNothing) {
    SwitcherGameOptions options;
    options.inputCapabilities = CapabilityTouch;
    SwitcherGame game(options);
    ASSERT_TRUE(game.InLevel1());
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    auto key = game.Find<CItem>("Key");
    ASSERT_TRUE(inventory && key);
    ASSERT_TRUE(inventory->AddItem(key));
    inventory->TakeItemFromBar(key, 0);
    ASSERT_TRUE(inventory->GetItemInHand());
    for (const char* name : {"ToLevel2", "Sounding"}) {
        auto switcher = game.Switcher(name);
        EXPECT_FALSE(switcher->CanBeUsed()) << name;
        switcher->MouseClick(0, vec2{});
        switcher->MouseClick(3, vec2{});
        EXPECT_FALSE(switcher->HasBeenUsed()) << name;
        EXPECT_FALSE(switcher->GetActiveFlag()) << name;
        EXPECT_FALSE(switcher->IsTouchHintShown()) << name;
    }
    game.Switcher("Context")->MouseEnter(nullptr, vec2{});
    EXPECT_FALSE(game.Hud()->IsCursorContextTextShown()) << "no context text over an item in hand";
    inventory->DropItemInHand(false, false);
    auto switcher = game.Switcher("Sounding");
    EXPECT_TRUE(switcher->CanBeUsed());
    switcher->MouseClick(0, vec2{});
    EXPECT_TRUE(switcher->GetActiveFlag()) << "the hand is empty again";
}

}  // namespace
}  // namespace switchertest

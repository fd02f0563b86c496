// The pointer over the book in the played game: pages show their cursor on
// layer 4 (a custom image before the preset), switchers theirs on layer 3,
// and leaving takes the layer's cursor away.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/GameObjects/Book/BookWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace booktest {
namespace {

TEST(BookPointer, PagesAndSwitchersShowTheirCursorsOnTheirLayers) {
    BookOptions options;
    options.switchers = true;
    BookGame game(options, [](BookMap& map) {
        auto left = projecttest::FindAs<zk::CBookPage>(map.file.Get(), "Page1");
        auto next = projecttest::FindAs<zk::CBookPageSwitcher>(map.file.Get(), "Next");
        ASSERT_TRUE(left && next);
        left->m_CustomCursor = "quill.png";
        next->m_Cursor = "Hand";
    });
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    const auto moveTo = [&](const zk::vec2& at) {
        game.Game().Low().MouseMove(at, 0);
        game.Frames(1);
    };
    struct Step {
        const char* name;
        zk::vec2 at;
        std::string layer4, layer3;
    };
    const Step steps[] = {
        {"over the right page: its preset", kRightPage, "Default", ""},
        {"over the left page: its own image", kLeftPage, "quill.png", ""},
        {"off the book", {50.0f, 50.0f}, "", ""},
        {"over the next switcher", {935.0f, 475.0f}, "", "Hand"},
        {"off the switcher", {50.0f, 50.0f}, "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        moveTo(step.at);
        EXPECT_EQ(cursor->GetLayerCursor(4), step.layer4);
        EXPECT_EQ(cursor->GetLayerCursor(3), step.layer3);
    }
}

TEST(BookPointer, TheLeftButtonAndTouchTurnPagesAndSwitchersButTheRightButtonDoesNot) {
    enum class Press { Left, Right, Tap };
    struct Case {
        const char* name;
        Press press;
        bool onSwitcher;
        bool turns;
    };
    const Case cases[] = {
        {"left click on the right page", Press::Left, false, true},
        {"right click on the right page", Press::Right, false, false},
        {"tap on the right page", Press::Tap, false, true},
        {"left click on the next switcher", Press::Left, true, true},
        {"right click on the next switcher", Press::Right, true, false},
        {"tap on the next switcher", Press::Tap, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BookOptions options;
        options.switchers = true;
        BookGame game(options);
        ASSERT_TRUE(game.Entered());
        const zk::vec2 at = each.onSwitcher ? zk::vec2{935.0f, 475.0f} : kRightPage;
        if (each.press == Press::Tap)
            game.Game().Tap(at);
        else
            game.Click(at, each.press == Press::Right ? 1 : 0);
        EXPECT_EQ(game.Page(2)->IsFlippingLeft(), each.turns);
    }
}

}  // namespace
}  // namespace booktest

// The caption of a button loaded from disk: the dictionary's text in the
// font of the script, drawn above the images, placed per alignment with the
// offset and rounded half up toward zero (a caption wider than the button
// starts left of it); and the editor check and the old field's warning.

#include "Core/Source/GameObjects/HUD.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Button/ButtonGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace buttontest {
namespace {

using zk::TestSupport::LogCapture;

class BTCaption : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        button = game.Button("Captioned");
        ASSERT_TRUE(button && button->GetCaptionText());
        text = button->GetCaptionText();
    }
    vec2 Placed() const {
        const matrix4* transform = text->GetTransform();
        return transform ? vec2{transform->m[12], transform->m[13]} : vec2{NAN, NAN};
    }

    ButtonGame game;
    std::shared_ptr<CButton> button;
    std::shared_ptr<IGfxText2D> text;
};

TEST_F(BTCaption, TheDictionaryTextInTheScriptsFontAboveTheImages) {
    EXPECT_EQ(text->GetText(), kCaptionText);
    EXPECT_EQ(text->GetFontName(), "Caption");
    EXPECT_GT(text->GetTextWidth(), kButtonWidth) << "wider than the button, for the negative free width below";
    EXPECT_TRUE(text->IsVisible());
    EXPECT_FALSE(button->IsLayoutPending()) << "placed by the first update";
    EXPECT_EQ(button->GetCaption(), kCaptionKey);
    button->SetCaption("MENU_HINT");
    EXPECT_EQ(button->GetCaption(), "MENU_HINT");
    EXPECT_EQ(text->GetText(), "Starts a new game");
    button->SetVisible(false);
    EXPECT_FALSE(text->IsVisible());
}

struct PlacementCase {
    int horizontal, vertical;
    float shareX, shareY;  // of the free width and height
};

TEST_F(BTCaption, PlacedPerAlignmentWithTheOffsetAndRoundedHalfUpTowardZero) {
    const PlacementCase cases[] = {
        {0, 1, 0.0f, 0.0f}, {1, 3, 1.0f, 1.0f}, {2, 2, 0.5f, 0.5f}, {7, 0, 0.5f, 0.5f}, {0, 3, 0.0f, 1.0f},
    };
    const float freeX = kButtonWidth - text->GetTextWidth();
    const float freeY = kButtonHeight - text->GetTextHeight();
    ASSERT_LT(freeX, 0.0f);
    // Offsets that bring each raw coordinate to these values.
    const struct {
        float raw, placed;
    } roundings[] = {{-2.7f, -2.0f}, {-3.5f, -3.0f}, {2.5f, 3.0f}, {-0.4f, 0.0f}, {4.2f, 4.0f}};
    for (const PlacementCase& c : cases) {
        for (const auto& r : roundings) {
            SCOPED_TRACE(testing::Message() << c.horizontal << "/" << c.vertical << " raw " << r.raw);
            SetField(*button, "Horizontal Align", std::to_string(c.horizontal));
            SetField(*button, "Vertical Align", std::to_string(c.vertical));
            const float offsetX = r.raw - c.shareX * freeX;
            const float offsetY = r.raw - c.shareY * freeY;
            SetField(*button, "Caption offset", std::to_string(offsetX) + ":" + std::to_string(offsetY));
            EXPECT_FLOAT_EQ(Placed().x, r.placed);
            EXPECT_FLOAT_EQ(Placed().y, r.placed);
        }
    }
}

TEST_F(BTCaption, ColoursMultiplyTheAbsoluteColour) {
    SetField(*button, "Text Color", "0.5:1:1:1");
    EXPECT_FLOAT_EQ(text->GetColor()->r, 0.5f);
    button->SetColor(color{0.5f, 0.5f, 1.0f, 1.0f});
    game.Frames(1);
    EXPECT_FLOAT_EQ(text->GetColor()->r, 0.25f);
    EXPECT_FLOAT_EQ(text->GetColor()->g, 0.5f);
}

TEST_F(BTCaption, TheOldBackgroundFieldWarnsAndIsDropped) {
    LogCapture log;
    button->LoadMissingField("Cursor Context Background", "", "old.png");
    EXPECT_TRUE(log.Has('w',
                        "\"Cursor Context Background\" in Button is deprecated! Use \"Cursor Context Background "
                        "Texture\" instead! Object " +
                            button->GetPath()));
    EXPECT_EQ(FieldText(*button, "Cursor Context Background Texture"), "");
}

TEST_F(BTCaption, TheEditorCheckNamesNonIntegerPositionAndPivot) {
    const struct {
        vec2 position, pivot;
        const char* reasons;  // nullptr: no report
    } cases[] = {
        {{400, 0}, {0, 0}, nullptr},
        {{400.5f, 0}, {0, 0}, " Position"},
        {{400, 0}, {0, 0.25f}, " Pivot"},
        {{0.5f, 1}, {2, 0.75f}, " Position Pivot"},
    };
    for (const auto& c : cases) {
        button->SetPivot(c.pivot);
        button->SetPosition(c.position);
        LogCapture log;
        button->Validate(button->GetObjectSelf());
        const std::string expected =
            "Non-integer values: " + button->GetPath() + " reason:" + (c.reasons ? c.reasons : "");
        EXPECT_EQ(log.Has('w', expected), c.reasons != nullptr) << ::testing::PrintToString(log.Messages('w'));
    }
}

}  // namespace
}  // namespace buttontest

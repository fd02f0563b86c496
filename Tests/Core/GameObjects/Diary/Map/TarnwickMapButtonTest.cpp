// The map button in a real project on the kit's world (the null renderer,
// the engine's input fed through the low-level queue, frames of 0.05 s):
// its hover fade over "Fade time" (at once when that is not above 0), the
// growth to "Scale (over)", the gamepad's Select and Deselect acting as the
// pointer, the images that stay drawn whatever the hover, their colours and
// their drawing order.

#include "Core/Source/GameObjects/Diary/TarnwickMapButton.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using zk::CTarnwickMapButton;

constexpr float kTmbStep = 0.05f;
const zk::vec2 kTmbButtonAt{400, 300};
const zk::vec2 kTmbInside{450, 330};
const zk::vec2 kTmbOutside{900, 700};

struct TmbSetUp {
    float fadeTime = 0.3f;
    float overScale = 1.0f;
    const char* color = nullptr;       // "Color", when given
    const char* imageColor = nullptr;  // "Image Color", when given
    float frameStep = kTmbStep;        // the world's frame length
};

// A world whose room holds the map button "MapButton" (100 x 60, all three
// state images) and nothing under the pointer's resting place.
class TmbWorld {
public:
    explicit TmbWorld(const TmbSetUp& setUp = {}) : world(Options(setUp.frameStep)) {
        auto button = mgkit::As<CTarnwickMapButton>(
            mgkit::AddWidget(world.RoomScene(), "CTarnwickMapButton", "MapButton", kTmbButtonAt, {100, 60}));
        EXPECT_TRUE(button);
        if (!button) return;
        mgkit::SetField(*button, "Texture Name (up)", "map_up.png");
        mgkit::SetField(*button, "Texture Name (over)", "map_over.png");
        mgkit::SetField(*button, "Texture Name (down)", "map_down.png");
        mgkit::SetField(*button, "Fade time", std::to_string(setUp.fadeTime));
        mgkit::SetField(*button, "Scale (over)", std::to_string(setUp.overScale));
        if (setUp.color) mgkit::SetField(*button, "Color", setUp.color);
        if (setUp.imageColor) mgkit::SetField(*button, "Image Color", setUp.imageColor);
        started = world.Start();
        live = world.Find<CTarnwickMapButton>("MapButton");
        if (live) {
            up = live->GetUpImage();
            over = live->GetOverImage();
            down = live->GetDownImage();
        }
        MoveTo(kTmbOutside);
    }

    void MoveTo(const zk::vec2& point) {
        if (!world.world.input) return;
        world.world.input->GetLowLevelInput()->MouseMove(point, 0);
        world.Frame();
    }
    float OverAlpha() const {
        const zk::color* tint = live && live->GetOverImage() ? live->GetOverImage()->GetColor() : nullptr;
        return tint ? tint->a : -1.0f;
    }

    static mgkit::WorldOptions Options(float frameStep) {
        mgkit::WorldOptions options;
        options.frameStep = frameStep;
        return options;
    }

    mgkit::World world;
    ::testing::AssertionResult started = ::testing::AssertionFailure();
    std::shared_ptr<CTarnwickMapButton> live;
    // The button's three state images, found once it started.
    std::shared_ptr<zk::IGfxImage2D> up;
    std::shared_ptr<zk::IGfxImage2D> over;
    std::shared_ptr<zk::IGfxImage2D> down;
};

TEST(TmbDeclaration, FadeTimeAndScaleAfterTheButtonsFields) {
    const zk::ClassTypeInfoPtr type = CTarnwickMapButton::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), "CTarnwickMapButton");
    EXPECT_EQ(type->GetBaseClass(), zk::CButton::GetStaticTypeInfo());
    std::vector<std::string> fields;
    for (const zk::FieldPtr& field : type->GetOwnFields()) {
        fields.push_back(field->GetFullName());
        EXPECT_TRUE(field->GetDescription().empty()) << field->GetFullName();
        EXPECT_EQ(field->GetFlags() & (zk::kFieldFlag1 | zk::kFieldDropDown), 0u) << field->GetFullName();
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"Fade time", "Scale (over)"}));
    CTarnwickMapButton fresh;
    EXPECT_FLOAT_EQ(fresh.m_FadeTime, 0.3f);
    EXPECT_FLOAT_EQ(fresh.m_OverScale, 1.0f);
    EXPECT_FLOAT_EQ(fresh.GetHoverProgress(), 0.0f);
}

TEST(TmbHover, TheOverImageFadesInOverTheFadeTimeAndTheButtonGrows) {
    const struct {
        float fadeTime;
        float overScale;
    } rows[] = {{0.3f, 1.0f}, {0.5f, 1.2f}, {0.2f, 0.8f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "fade " << row.fadeTime << ", scale " << row.overScale);
        TmbWorld game(TmbSetUp{row.fadeTime, row.overScale});
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(game.live && game.live->GetOverImage());
        EXPECT_FLOAT_EQ(game.OverAlpha(), 0.0f) << "not hovered: the over image is transparent";
        EXPECT_FLOAT_EQ(game.live->GetScale().x, 1.0f);

        game.MoveTo(kTmbInside);
        ASSERT_TRUE(game.live->IsPointerOver());
        // The frame that brought the pointer may have updated the button
        // before or after the pointer entered.
        const float first = game.live->GetHoverProgress();
        const float perFrame = kTmbStep / row.fadeTime;
        ASSERT_TRUE(first == 0.0f || std::fabs(first - perFrame) < 1e-5f) << first;
        // Updates while hovered: the frames of the fade time in all.
        const int frames = static_cast<int>(std::lround(row.fadeTime / kTmbStep));
        int updates = first > 0.0f ? 1 : 0;
        float last = first;
        while (updates < frames - 1) {
            game.world.Frame();
            ++updates;
            const float progress = game.live->GetHoverProgress();
            ASSERT_NEAR(progress, last + perFrame, 1e-5f) << "update " << updates;
            ASSERT_LT(progress, 1.0f - 1e-3f) << "update " << updates;
            EXPECT_NEAR(game.OverAlpha(), progress, 1e-5f);
            const float scale = (row.overScale - 1.0f) * progress + 1.0f;
            EXPECT_NEAR(game.live->GetScale().x, scale, 1e-5f);
            EXPECT_NEAR(game.live->GetScale().y, scale, 1e-5f);
            last = progress;
        }
        game.world.Frame();
        EXPECT_FLOAT_EQ(game.live->GetHoverProgress(), 1.0f) << "full after the fade time";
        EXPECT_FLOAT_EQ(game.OverAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(game.live->GetScale().x, row.overScale);
        game.world.Frames(3);
        EXPECT_FLOAT_EQ(game.live->GetHoverProgress(), 1.0f) << "clamped";

        game.MoveTo(kTmbOutside);
        EXPECT_FALSE(game.live->IsPointerOver());
        game.world.Advance(row.fadeTime);
        EXPECT_FLOAT_EQ(game.live->GetHoverProgress(), 0.0f) << "back within the fade time";
        EXPECT_FLOAT_EQ(game.OverAlpha(), 0.0f);
        EXPECT_FLOAT_EQ(game.live->GetScale().x, 1.0f);
    }
}

TEST(TmbHover, WithScaleOneTheButtonNeverChangesSize) {
    TmbWorld game(TmbSetUp{0.3f, 1.0f});
    ASSERT_TRUE(game.started && game.live);
    const float width = game.live->GetWidth();
    game.MoveTo(kTmbInside);
    for (int i = 0; i < 10; ++i) {
        game.world.Frame();
        ASSERT_EQ(game.live->GetScale().x, 1.0f);
        ASSERT_EQ(game.live->GetScale().y, 1.0f);
    }
    EXPECT_EQ(game.live->GetWidth(), width);
}

TEST(TmbHover, AFadeTimeNotAboveZeroJumpsToTheHoverState) {
    // A zero-length frame over a zero fade time is 0 / 0: the jump keeps
    // the progress a number.
    const struct {
        float fade;
        float frameStep;
    } rows[] = {{0.0f, kTmbStep}, {-1.0f, kTmbStep}, {0.0f, 0.0f}, {-0.5f, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "fade " << row.fade << ", frames of " << row.frameStep << " s");
        TmbSetUp setUp{row.fade, 1.5f};
        setUp.frameStep = row.frameStep;
        TmbWorld game(setUp);
        ASSERT_TRUE(game.started && game.live);
        game.world.Frame();
        EXPECT_EQ(game.live->GetHoverProgress(), 0.0f);
        game.MoveTo(kTmbInside);
        ASSERT_TRUE(game.live->IsPointerOver());
        game.world.Frame();
        EXPECT_EQ(game.live->GetHoverProgress(), 1.0f);
        EXPECT_EQ(game.OverAlpha(), 1.0f) << "a number, not NaN";
        EXPECT_FLOAT_EQ(game.live->GetScale().x, 1.5f);
        EXPECT_FLOAT_EQ(game.live->GetScale().y, 1.5f);
        game.MoveTo(kTmbOutside);
        ASSERT_FALSE(game.live->IsPointerOver());
        game.world.Frame();
        EXPECT_EQ(game.live->GetHoverProgress(), 0.0f);
        EXPECT_EQ(game.OverAlpha(), 0.0f);
        EXPECT_FALSE(std::isnan(game.live->GetScale().x));
        EXPECT_FLOAT_EQ(game.live->GetScale().x, 1.0f);
    }
}

TEST(TmbGamepad, OnlySelectAndDeselectWhichActAsThePointer) {
    TmbWorld game;
    ASSERT_TRUE(game.started && game.live);
    std::vector<int32_t> actions = {99};
    game.live->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{99, 1, 2})) << "appended; no Press";

    for (int32_t refused : {0, 3, 4, 5, 20}) EXPECT_FALSE(game.live->OnGamepadAction(refused)) << refused;
    EXPECT_FALSE(game.live->IsPointerOver()) << "Press does not hover";

    ASSERT_TRUE(game.live->OnGamepadAction(CTarnwickMapButton::kGamepadSelect));
    EXPECT_TRUE(game.live->IsPointerOver());
    EXPECT_TRUE(game.live->IsLayoutPending());
    game.world.Advance(0.3f);
    EXPECT_FLOAT_EQ(game.live->GetHoverProgress(), 1.0f) << "fades in as under the pointer";
    EXPECT_FLOAT_EQ(game.OverAlpha(), 1.0f);

    ASSERT_TRUE(game.live->OnGamepadAction(CTarnwickMapButton::kGamepadDeselect));
    EXPECT_FALSE(game.live->IsPointerOver());
    game.world.Frame();
    EXPECT_LT(game.live->GetHoverProgress(), 1.0f);
    game.world.Advance(0.3f);
    EXPECT_FLOAT_EQ(game.live->GetHoverProgress(), 0.0f);
}

TEST(TmbImages, HoverAndPressSwitchNoImage) {
    TmbWorld game;
    ASSERT_TRUE(game.started && game.live && game.up && game.over && game.down);
    const auto drawn = [&] {
        return std::vector<bool>{game.up->IsVisible(), game.over->IsVisible(), game.down->IsVisible()};
    };
    const std::vector<bool> all = {true, true, true};
    EXPECT_EQ(drawn(), all);
    game.MoveTo(kTmbInside);
    EXPECT_EQ(drawn(), all) << "hovered";
    zk::CLowLevelInput& low = *game.world.world.input->GetLowLevelInput();
    low.MouseDown(kTmbInside, mgkit::kLeftButton, 0);
    game.world.Frame();
    EXPECT_EQ(drawn(), all) << "pressed";
    low.MouseUp(kTmbInside, mgkit::kLeftButton, 0);
    game.world.Frame();
    EXPECT_EQ(drawn(), all) << "released";

    // Hidden, the button hides all three, and shows them again with it.
    game.live->SetVisible(false);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, false, false}));
    game.live->SetVisible(true);
    game.world.Frame();
    EXPECT_EQ(drawn(), all);

    // A down or over image hidden by other means stays hidden at the next
    // refresh; the normal image is shown whenever the button is.
    game.over->SetVisible(false);
    game.up->SetVisible(false);
    ASSERT_TRUE(game.live->OnGamepadAction(CTarnwickMapButton::kGamepadSelect));
    EXPECT_EQ(drawn(), (std::vector<bool>{true, false, true}));
    game.world.Frame();
    EXPECT_EQ(drawn(), (std::vector<bool>{true, false, true}));
}

TEST(TmbImages, ColoursFollowTheButtonAndTheOverAlphaTheProgress) {
    TmbWorld game(TmbSetUp{0.3f, 1.0f, "1:1:1:0.5", "0.5:0.25:1:0.8"});
    ASSERT_TRUE(game.started && game.live && game.up && game.over && game.down);
    ASSERT_FLOAT_EQ(game.live->GetColorAbsolute().a, 0.5f);
    game.live->UpdateGfxColor();
    EXPECT_FLOAT_EQ(game.up->GetColor()->r, 0.5f) << "the normal image: the colour times the factors";
    EXPECT_FLOAT_EQ(game.up->GetColor()->g, 0.25f);
    EXPECT_FLOAT_EQ(game.up->GetColor()->a, 0.4f);
    EXPECT_FLOAT_EQ(game.down->GetColor()->g, 1.0f) << "the down image: the absolute colour";
    EXPECT_FLOAT_EQ(game.down->GetColor()->a, 0.5f);
    EXPECT_FLOAT_EQ(game.over->GetColor()->a, 0.0f) << "no hover yet";

    game.MoveTo(kTmbInside);
    game.world.Advance(0.3f);
    ASSERT_FLOAT_EQ(game.live->GetHoverProgress(), 1.0f);
    EXPECT_FLOAT_EQ(game.over->GetColor()->a, 0.5f) << "the absolute alpha times the progress";
    game.live->UpdateGfxColor();
    EXPECT_FLOAT_EQ(game.over->GetColor()->a, 0.5f);
    // A colour change through the property interface keeps the rule.
    ASSERT_TRUE(mgkit::SetField(*game.live, "Image Color", "1:1:1:1"));
    EXPECT_FLOAT_EQ(game.over->GetColor()->a, 0.5f);
    EXPECT_FLOAT_EQ(game.up->GetColor()->a, 0.5f);
}

TEST(TmbImages, TheRefreshNumbersTheNormalImageRightAfterTheOverImage) {
    TmbWorld game;
    ASSERT_TRUE(game.started && game.live && game.up && game.over && game.down);
    // A new render order refreshes the drawables' numbers.
    for (int32_t order : {40, 7}) {
        game.live->SetRenderOrder(order);
        EXPECT_EQ(game.up->GetOrder(), game.over->GetOrder() + 1) << order;
        EXPECT_GT(game.over->GetOrder(), game.down->GetOrder()) << order;
        EXPECT_GT(game.over->GetOrder(), game.live->GetCaptionText() ? game.live->GetCaptionText()->GetOrder() : 0u)
            << order;
    }
}

}  // namespace

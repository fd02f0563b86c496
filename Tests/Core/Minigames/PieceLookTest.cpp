// How minigame pieces look in a played game: the hover cursor they show on
// cursor layer 6 while the real pointer is over them (and not while they
// have no texture), the changes of their hover-cursor mode, the pulsing
// highlight image read back from the null renderer's drawable (its blend
// mode, texture, size and the colour of each pulse phase), the game's
// highlight settings that switch it off or dim it, and the draw-order
// numbers of the image and of a piece drawn after its children.

#include "Tests/Core/Minigames/PieceWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace piecetest {
namespace {

using zk::color;
using zk::vec2;

constexpr int kHover = zk::CMinigameObject::kHoverCursorLayer;

// The tile "Tile" at (100, 100), 100 x 100, and the bare "Blank" at
// (400, 100) without a texture; a point off both.
const vec2 kOffPieces{700.0f, 600.0f};

void LayOutTileAndBlank(PieceLayout& layout) {
    AddPiece(layout.map, "Tile", layout.scene, {100, 100});
    AddPiece(layout.map, "Blank", layout.scene, {400, 100}, {100, 100}, "");
}

// --- Hover cursor -------------------------------------------------------------

TEST(PieceHoverCursor, ThePointerOverAPieceShowsItsOverCursorOnLayerSixUntilItLeaves) {
    const struct {
        const char* name;
        const char* piece;
        int mode;
        bool hideWithoutTexture;
        std::string whileOver;
    } cases[] = {
        {"no over cursor", "Tile", 0, true, ""},
        {"the hand", "Tile", 2, true, "Hand"},
        {"mode 9", "Tile", 9, true, zk::GetCursorTypeName(9)},
        {"no texture, hidden without one", "Blank", 2, true, ""},
        {"no texture, shown all the same", "Blank", 2, false, "Hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PieceGame game(LayOutTileAndBlank);
        ASSERT_TRUE(game.Ready());
        auto piece = game.Piece(c.piece);
        ASSERT_TRUE(piece && game.Cursor());
        piece->m_OverCursor = c.mode;
        piece->m_HideOverCursorWithEmptyTexture = c.hideWithoutTexture;
        game.MouseMove(kOffPieces);
        ASSERT_EQ(game.CursorOn(kHover), "");
        game.MouseMove(PieceCentre(*piece));
        EXPECT_TRUE(piece->IsPointerOver());
        EXPECT_EQ(game.CursorOn(kHover), c.whileOver);
        game.MouseMove(kOffPieces);
        EXPECT_FALSE(piece->IsPointerOver());
        EXPECT_EQ(game.CursorOn(kHover), "");
    }
}

TEST(PieceHoverCursor, AHiddenPieceShowsNoHoverCursorWhenThePointerComesOver) {
    PieceGame game(LayOutTileAndBlank);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->m_OverCursor = 2;
    tile->SetVisible(false);
    EXPECT_FALSE(tile->IsInteractive());
    // The hook as the input calls it: a hidden piece is no longer hit.
    tile->MouseEnter(nullptr, PieceCentre(*tile));
    EXPECT_TRUE(tile->IsPointerOver());
    EXPECT_EQ(game.CursorOn(kHover), "");
    tile->SetVisible(true);
    tile->RefreshOverCursor();
    EXPECT_EQ(game.CursorOn(kHover), "Hand");
}

TEST(PieceHoverCursor, ANewModeClearsTheLayerFirstWhileTheSameModeOnlyShowsItAgain) {
    PieceGame game(LayOutTileAndBlank);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile && game.Cursor());
    game.MouseMove(PieceCentre(*tile));
    ASSERT_EQ(game.CursorOn(kHover), "");
    tile->EnableOverCursor();
    EXPECT_EQ(tile->GetOverCursorMode(), 2);
    EXPECT_EQ(game.CursorOn(kHover), "Hand");
    tile->EnableQuestionMarkOverCursor();
    EXPECT_EQ(tile->GetOverCursorMode(), 9);
    EXPECT_EQ(game.CursorOn(kHover), zk::GetCursorTypeName(9));
    // Someone else's look on the layer gives way to the same mode again.
    game.Cursor()->SetLayerCursor(kHover, "Pointer");
    tile->SetOverCursorMode(9);
    EXPECT_EQ(game.CursorOn(kHover), zk::GetCursorTypeName(9));

    // Without a texture the piece shows nothing: the same mode leaves the
    // layer as it is, another one clears it.
    tile->SetTextureName("");
    ASSERT_FALSE(tile->IsInteractive());
    tile->SetOverCursorMode(9);
    EXPECT_EQ(game.CursorOn(kHover), zk::GetCursorTypeName(9));
    tile->SetOverCursorMode(2);
    EXPECT_EQ(game.CursorOn(kHover), "");
    tile->RestoreTexture();
    tile->RefreshOverCursor();
    EXPECT_EQ(game.CursorOn(kHover), "Hand");
    tile->DisableOverCursor();
    EXPECT_EQ(tile->GetOverCursorMode(), 0);
    EXPECT_EQ(game.CursorOn(kHover), "");
}

TEST(PieceHoverCursor, AwayFromThePieceAModeOtherThanNoneClearsTheLayer) {
    PieceGame game(LayOutTileAndBlank);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile && game.Cursor());
    game.MouseMove(kOffPieces);
    game.Cursor()->SetLayerCursor(kHover, "Pointer");
    tile->DisableOverCursor();
    EXPECT_EQ(game.CursorOn(kHover), "Pointer") << "mode 0 away from the piece touches nothing";
    tile->EnableOverCursor();
    EXPECT_EQ(game.CursorOn(kHover), "");
    game.Cursor()->SetLayerCursor(kHover, "Pointer");
    tile->RefreshOverCursor();
    EXPECT_EQ(game.CursorOn(kHover), "");
}

// --- Pulse highlight ------------------------------------------------------------

const color kTileColour{0.25f, 0.5f, 0.75f, 0.8f};

void LayOutTinted(PieceLayout& layout) {
    auto tile = AddPiece(layout.map, "Tile", layout.scene, {100, 100}, {120, 80});
    tile->SetColor(kTileColour);
    AddPiece(layout.map, "Blank", layout.scene, {400, 100}, {100, 100}, "");
}

// The highlight image's colour as the renderer's drawable holds it.
color ImageColour(const zk::CMinigameObject& piece) {
    const std::shared_ptr<zk::IGfxImage2D>& image = piece.GetHighlightImage();
    return image && image->GetColor() ? *image->GetColor() : color{-1, -1, -1, -1};
}

void ExpectColour(const color& seen, const color& expected, const char* what) {
    EXPECT_FLOAT_EQ(seen.r, expected.r) << what;
    EXPECT_FLOAT_EQ(seen.g, expected.g) << what;
    EXPECT_FLOAT_EQ(seen.b, expected.b) << what;
    EXPECT_NEAR(seen.a, expected.a, 1e-6f) << what;
}

TEST(PiecePulse, TheFactorSwingsFromHalfToFullIntensityOncePerSecond) {
    EXPECT_FLOAT_EQ(zk::CMinigameObject::PulseFactor(0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(zk::CMinigameObject::PulseFactor(0.5f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(zk::CMinigameObject::PulseFactor(0.5f, 0.6f), 0.6f);
    EXPECT_FLOAT_EQ(zk::CMinigameObject::PulseFactor(0.0f, 0.6f), 0.3f);
    EXPECT_GT(zk::CMinigameObject::PulseFactor(0.25f, 1.0f), 0.5f);
    EXPECT_NEAR(zk::CMinigameObject::PulseFactor(0.25f, 1.0f), zk::CMinigameObject::PulseFactor(0.75f, 1.0f), 1e-6f);
}

TEST(PiecePulse, TheImageIsMadeOnceWithTheTexturesLookAndPulsesTheTileColourFrameByFrame) {
    PieceGame game(LayOutTinted);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    ASSERT_FALSE(tile->GetHighlightImage());
    tile->SetPulseHighlight(true);
    ASSERT_TRUE(tile->IsHighlightOn());
    std::shared_ptr<zk::IGfxImage2D> image = tile->GetHighlightImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetAlphaMode(), 2);
    EXPECT_EQ(image->GetTextureName(), kPieceTexture);
    EXPECT_FLOAT_EQ(image->GetWidth(), 120.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 80.0f);
    EXPECT_TRUE(image->IsVisible());
    ExpectColour(ImageColour(*tile), color{0, 0, 0, 1}, "made");
    EXPECT_FLOAT_EQ(tile->GetHighlightPhase(), 0.0f);

    game.Frames(1, 0.5);
    EXPECT_FLOAT_EQ(tile->GetHighlightPhase(), 0.5f);
    ExpectColour(ImageColour(*tile), color{0.25f, 0.5f, 0.75f, 0.8f}, "phase 0.5: full");
    game.Frames(1, 0.5);
    EXPECT_FLOAT_EQ(tile->GetHighlightPhase(), 0.0f);
    ExpectColour(ImageColour(*tile), color{0.25f, 0.5f, 0.75f, 0.4f}, "phase 0: half");
    game.Frames(1, 0.25);
    ExpectColour(ImageColour(*tile), color{0.25f, 0.5f, 0.75f, 0.8f * zk::CMinigameObject::PulseFactor(0.25f, 1.0f)},
                 "phase 0.25");

    // Off hides the image and keeps it; on again shows the same one from
    // phase 0.
    tile->SetPulseHighlight(false);
    EXPECT_FALSE(tile->IsHighlightOn());
    EXPECT_EQ(tile->GetHighlightImage(), image);
    EXPECT_FALSE(image->IsVisible());
    const color frozen = ImageColour(*tile);
    game.Frames(1, 0.5);
    ExpectColour(ImageColour(*tile), frozen, "no pulse while off");
    tile->SetPulseHighlight(true);
    EXPECT_EQ(tile->GetHighlightImage(), image);
    EXPECT_TRUE(image->IsVisible());
    EXPECT_FLOAT_EQ(tile->GetHighlightPhase(), 0.0f);
    game.Frames(1, 0.5);
    ExpectColour(ImageColour(*tile), kTileColour, "phase 0.5 again");
}

TEST(PiecePulse, ThePieceWithoutATextureIsNotHighlightedAndItsSwitchOffChangesNothing) {
    PieceGame game(LayOutTinted);
    ASSERT_TRUE(game.Ready());
    auto blank = game.Piece("Blank");
    ASSERT_TRUE(blank);
    blank->SetPulseHighlight(true);
    EXPECT_FALSE(blank->IsHighlightOn());
    EXPECT_FALSE(blank->GetHighlightImage());
    blank->SetPulseHighlight(false);
    EXPECT_FALSE(blank->IsHighlightOn());
    EXPECT_FALSE(blank->GetHighlightImage());
}

TEST(PiecePulse, TheImageFollowsThePiecesSize) {
    PieceGame game(LayOutTinted);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    tile->SetPulseHighlight(true);
    std::shared_ptr<zk::IGfxImage2D> image = tile->GetHighlightImage();
    ASSERT_TRUE(image);
    tile->SetWidth(150.0f);
    EXPECT_FLOAT_EQ(image->GetWidth(), 150.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 80.0f);
    tile->SetHeight(60.0f);
    EXPECT_FLOAT_EQ(image->GetWidth(), 150.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 60.0f);
}

// The tinted tile, with the game's highlight settings.
void LayOutWithSettings(PieceLayout& layout) {
    LayOutTinted(layout);
    layout.map.Add<zk::CObjectHighlightSettings>("Highlights", layout.scene);
}

TEST(PiecePulse, TheSettingsSwitchStopsNewHighlightsButNotTheirEndAndTheirIntensityDimsThePulse) {
    PieceGame game(LayOutWithSettings);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    std::shared_ptr<zk::CObjectHighlightSettings> settings = zk::GetObjectHighlightSettings();
    ASSERT_TRUE(tile && settings);
    ASSERT_EQ(settings, game.Find<zk::CObjectHighlightSettings>("Highlights"));
    ASSERT_TRUE(settings->m_MinigameObject.Enabled);
    settings->m_MinigameObject.Intensity = 0.6f;
    tile->SetPulseHighlight(true);
    ASSERT_TRUE(tile->GetHighlightImage());
    game.Frames(1, 0.5);
    ExpectColour(ImageColour(*tile), color{0.25f, 0.5f, 0.75f, 0.8f * 0.6f}, "phase 0.5, intensity 0.6");
    game.Frames(1, 0.5);
    ExpectColour(ImageColour(*tile), color{0.25f, 0.5f, 0.75f, 0.8f * 0.3f}, "phase 0, intensity 0.6");

    settings->m_MinigameObject.Enabled = false;
    tile->SetPulseHighlight(false);
    EXPECT_FALSE(tile->IsHighlightOn());
    EXPECT_FALSE(tile->GetHighlightImage()->IsVisible());
    tile->SetPulseHighlight(true);
    EXPECT_FALSE(tile->IsHighlightOn());
    EXPECT_FALSE(tile->GetHighlightImage()->IsVisible());
    // A piece that never lit up makes no image while the switch is off.
    auto blank = game.Piece("Blank");
    ASSERT_TRUE(blank);
    blank->SetTextureName(kPieceTexture);
    blank->SetPulseHighlight(true);
    EXPECT_FALSE(blank->IsHighlightOn());
    EXPECT_FALSE(blank->GetHighlightImage());
    settings->m_MinigameObject.Enabled = true;
    blank->SetPulseHighlight(true);
    EXPECT_TRUE(blank->IsHighlightOn());
    EXPECT_TRUE(blank->GetHighlightImage());
}

// --- Draw order ------------------------------------------------------------------

std::shared_ptr<zk::IGfxRenderer> RendererOf(zk::CHierarchyObject& object) {
    zk::IMorl* root = object.GetCore();
    return root ? root->GetRenderer() : nullptr;
}

TEST(PieceDrawOrder, TheHighlightImageTakesTheRenderersNextNumberWhenTheGraphicsAreRefreshed) {
    PieceGame game(LayOutTinted);
    ASSERT_TRUE(game.Ready());
    auto tile = game.Piece("Tile");
    ASSERT_TRUE(tile);
    std::shared_ptr<zk::IGfxRenderer> renderer = RendererOf(*tile);
    ASSERT_TRUE(renderer && tile->GetImage());
    tile->SetPulseHighlight(true);
    ASSERT_TRUE(tile->GetHighlightImage());
    tile->RefreshGfx(false);
    // The base step numbers the piece's image and then the highlight image;
    // the highlight image then takes one number more.
    const uint32_t highlight = tile->GetHighlightImage()->GetOrder();
    EXPECT_EQ(highlight, tile->GetImage()->GetOrder() + 2) << "drawn over the piece's own image";
    EXPECT_EQ(static_cast<uint32_t>(renderer->NextOrderNumber()), highlight + 1) << "the last number handed out";
}

// The tile with a panel "Child" on it.
void LayOutTileWithChild(PieceLayout& layout, bool renderAfterChildren) {
    auto tile = AddPiece(layout.map, "Tile", layout.scene, {100, 100});
    tile->m_RenderAfterChildren = renderAfterChildren;
    auto child = projecttest::AddPlaced<zk::CPanel>(layout.map, "Child", tile, {10, 10}, {50, 50});
    ZarnelTest::SetField(*child, "Texture Name", kPieceTexture);
}

TEST(PieceDrawOrder, APieceRenderedAfterItsChildrenTakesItsNumbersAfterTheirs) {
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "rendered after its children" : "rendered before its children");
        PieceGame game([&](PieceLayout& layout) { LayOutTileWithChild(layout, after); });
        ASSERT_TRUE(game.Ready());
        auto tile = game.Piece("Tile");
        auto child = game.Find<zk::CPanel>("Child");
        ASSERT_TRUE(tile && child);
        game.Frames(1);
        ASSERT_TRUE(tile->GetImage() && child->GetImage());
        EXPECT_EQ(tile->GetRenderOrder() > child->GetRenderOrder(), after);
        EXPECT_EQ(tile->GetImage()->GetOrder() > child->GetImage()->GetOrder(), after);
    }
}

}  // namespace
}  // namespace piecetest

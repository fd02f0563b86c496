// The zoom scene's blur on a played map: each open zoom pushes a blur level;
// the top level's two "ZoomBlur" sequences (the blur of the location and of
// the zooms below the top one into "__ZoomSceneBlurTex<level>", and the
// composition of the frame) are rebuilt as zooms stack and close and go
// with the last zoom; the top zoom's background shows the texture. Without
// "Use Blur Effect" nothing is made or removed; missing parts leave the blur
// as it was.

#include "Tests/Core/GameObjects/Zoom/ZBlurWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zblurtest {
namespace {

using zk::RenderController::SRenderRange;

std::shared_ptr<zk::IGfxScene2D> ZBlurGfxOf(const std::shared_ptr<zk::CBaseScene2D>& scene) {
    return scene ? scene->GetGfxScene() : nullptr;
}

// What a range draws, as one comparable line: its scene, its ends (by
// object name, "-" for none) with their inclusion, and its channel mask.
std::string ZBlurRangeText(const SRenderRange& range, const ZBlurGame& game) {
    auto sceneName = [&game](const std::shared_ptr<zk::IGfxScene2D>& scene) -> std::string {
        for (const char* name : {"Location", "Zooms", zk::CZoomScene::kTopSceneName})
            if (scene && ZBlurGfxOf(game.SceneNamed(name)) == scene) return name;
        return scene ? "?" : "none";
    };
    auto end = [](const std::weak_ptr<zk::CHierarchyObject2D>& object) -> std::string {
        std::shared_ptr<zk::CHierarchyObject2D> held = object.lock();
        return held ? held->GetPath() : "-";
    };
    char mask[16];
    std::snprintf(mask, sizeof(mask), "%04X", range.Channels);
    return sceneName(range.Scene) + " " + end(range.From) + (range.IncludeFrom ? "[" : "(") + " " + end(range.To) +
           (range.IncludeTo ? "]" : ")") + " " + mask;
}

std::vector<std::string> ZBlurEntries(const std::shared_ptr<zk::RenderController::CRenderGroup>& group,
                                      const ZBlurGame& game) {
    std::vector<std::string> lines;
    if (group)
        for (const SRenderRange& range : group->GetEntries()) lines.push_back(ZBlurRangeText(range, game));
    return lines;
}

std::string ZBlurTextureName(const std::shared_ptr<zk::IGfxRenderTexture>& texture) {
    const std::string* name = texture ? texture->GetName() : nullptr;
    return name ? *name : std::string("(none)");
}

// The two sequences of the blur at the level, as the level's backgrounds
// and scenes say they must be.
void ExpectBlurOfLevel(const ZBlurGame& game, int level) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    std::shared_ptr<zk::CZoomBackground> current = game.Background(size_t(level));
    ASSERT_TRUE(current);
    const std::string below = level > 0 ? game.Background(size_t(level) - 1)->GetPath() : "-";
    const std::vector<zk::CRenderController::SequencePtr> sequences = game.BlurSequences();
    ASSERT_EQ(sequences.size(), 2u) << "the blur and the composition";
    const ZBlurSequenceParts parts = SplitBlurSequences(sequences);
    ASSERT_TRUE(parts.blur && parts.compose && parts.blurGroup && parts.across && parts.down && parts.composeGroup);
    for (const auto& sequence : sequences) {
        EXPECT_EQ(sequence->GetRenderOrder(), zk::CZoomScene::kBlurRenderOrder);
        EXPECT_FALSE(sequence->IsRenderOnce());
        EXPECT_FALSE(sequence->IsBeforeScene());
    }
    EXPECT_FALSE(parts.blur->DropsDefaultPasses());
    EXPECT_TRUE(parts.compose->DropsDefaultPasses()) << "the composition replaces the scenes' own passes";

    // The whole location, then the zooms up to (without) the current
    // background on the allowed channels.
    char channels[16];
    std::snprintf(channels, sizeof(channels), "%04X", scene->m_AllowedRenderChannels);
    EXPECT_EQ(ZBlurEntries(parts.blurGroup, game),
              (std::vector<std::string>{"Location -( -) FFFF",
                                        std::string("Zooms -[ ") + current->GetPath() + ") " + channels}));
    // The location only under the first zoom, the top scene, then the zooms
    // from the background below on.
    std::vector<std::string> composed;
    if (level == 0) composed.push_back("Location -( -) FFFF");
    composed.push_back(std::string(zk::CZoomScene::kTopSceneName) + " -( -) FFFF");
    composed.push_back("Zooms " + below + "[ -] FFFF");
    EXPECT_EQ(ZBlurEntries(parts.composeGroup, game), composed);
    EXPECT_FALSE(parts.composeGroup->GetTarget()) << "composed onto the screen";

    // The texture: its name, its size, the scale of the screen onto it.
    const std::string name = "__ZoomSceneBlurTex" + std::to_string(level);
    EXPECT_EQ(ZBlurTextureName(parts.down->GetTarget()), name);
    for (const auto& element : parts.blur->GetElements()) {
        ASSERT_TRUE(element->GetTarget());
        EXPECT_EQ(element->GetTarget()->GetWidth(), unsigned(kZBlurTextureX));
        EXPECT_EQ(element->GetTarget()->GetHeight(), unsigned(kZBlurTextureY));
    }
    const std::pair<int, int> screen = zk::GetProjectScreenSize();
    auto drawn = std::dynamic_pointer_cast<zk::CGfxRenderTexture>(parts.blurGroup->GetTarget());
    ASSERT_TRUE(drawn);
    EXPECT_FLOAT_EQ(drawn->GetViewMatrix()->m[0], float(kZBlurTextureX) / float(screen.first));
    EXPECT_FLOAT_EQ(drawn->GetViewMatrix()->m[5], float(kZBlurTextureY) / float(screen.second));

    // The background shows the texture and keeps it.
    EXPECT_EQ(current->GetTextureName(), name);
    EXPECT_EQ(current->GetBlurRenderElement(), parts.down->GetTarget());
    EXPECT_EQ(current->GetBlurRenderElement(), game.Controller()->FindRenderTarget(name));
}

TEST(ZBlurLevels, AnOpenZoomBlursTheLocationIntoItsBackground) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    // Channel 1 and everything above 3 left out of the blur.
    scene->m_AllowedRenderChannels = 0x0D;
    EXPECT_TRUE(game.BlurSequences().empty());
    game.log.Clear();

    game.OpenZoom("Drawer");
    EXPECT_EQ(scene->GetBlurLevels(), std::vector<int32_t>{0});
    ExpectBlurOfLevel(game, 0);
    std::shared_ptr<zk::CZoomBackground> background = game.Background(0);
    ASSERT_TRUE(background);
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 0 )"), 1u);
    EXPECT_EQ(game.log.Count(background->GetPath() + "->SetTextureName( __ZoomSceneBlurTex0 )"), 1u);
    for (const auto& entry : game.log.Entries())
        if (entry.message.find("CreateBlurRenderSequence(") == 0 ||
            entry.message.find("->SetTextureName(") != std::string::npos) {
            EXPECT_EQ(entry.kind, 'w') << entry.message;
            EXPECT_EQ(entry.level, 0) << entry.message;
            EXPECT_EQ(entry.function, "zk::CZoomScene::CreateBlurRenderSequence") << entry.message;
        }

    game.CloseZoom("Drawer");
    EXPECT_TRUE(scene->GetBlurLevels().empty());
    EXPECT_TRUE(game.BlurSequences().empty()) << "the last zoom takes the blur with it";
}

TEST(ZBlurLevels, TheBlurPassesTakeTheScenesSettings) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    // Samples, sigma, pixel per sample and kernel radius multiplier: the
    // tap count, the spread, the spacing of the taps and the distance scale
    // of their weights.
    scene->m_Samples = 5;
    scene->m_Sigma = 2.5f;
    scene->m_PixelPerSample = 1.5f;
    scene->m_KernelRadiusMultiplier = 0.75f;
    game.OpenZoom("Drawer");
    const ZBlurSequenceParts parts = SplitBlurSequences(game.BlurSequences());
    ASSERT_TRUE(parts.across && parts.down);
    const zk::RenderController::SBlurSettings settings{5, 2.5f, 1.5f, 0.75f};
    for (const auto& pass : {parts.across, parts.down}) {
        const bool across = pass == parts.across;
        SCOPED_TRACE(across ? "across" : "down");
        auto mesh = std::dynamic_pointer_cast<zk::CGfxCustom2D>(pass->GetDrawable());
        ASSERT_TRUE(mesh);
        const float texel = 1.0f / float(across ? kZBlurTextureX : kZBlurTextureY);
        const std::vector<zk::RenderController::SBlurTap> taps = zk::RenderController::ComputeBlurTaps(settings, texel);
        ASSERT_EQ(taps.size(), 5u);
        ASSERT_EQ(mesh->GetColors().size(), 4 * taps.size());
        ASSERT_EQ(mesh->GetUVs().size(), 8 * taps.size());
        for (size_t i = 0; i < taps.size(); ++i) {
            EXPECT_FLOAT_EQ(mesh->GetColors()[4 * i].a, taps[i].Weight) << "tap " << i;
            // The first corner of the tap's quad sits at its offset.
            EXPECT_FLOAT_EQ(mesh->GetUVs()[8 * i + (across ? 0 : 1)], taps[i].Offset) << "tap " << i;
        }
    }
}

TEST(ZBlurLevels, AStackedZoomBlursTheOneBelowAndItsCloseRebuildsTheFirstLevel) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    game.OpenZoom("Drawer");
    game.log.Clear();
    game.OpenZoom("Box");
    EXPECT_EQ(scene->GetBlurLevels(), (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(scene->GetZoomBackgrounds().size(), 2u);
    ASSERT_NE(game.Background(0), game.Background(1));
    ExpectBlurOfLevel(game, 1);
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 1 )"), 1u);
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 0 )"), 0u);
    // The first zoom's background still shows the first level's texture.
    std::shared_ptr<zk::CZoomBackground> first = game.Background(0);
    EXPECT_EQ(first->GetTextureName(), "__ZoomSceneBlurTex0");
    EXPECT_EQ(ZBlurTextureName(first->GetBlurRenderElement()), "__ZoomSceneBlurTex0");

    // Closing the top zoom: its hide rebuilds the texture of the zoom below
    // (without touching the sequences of the top one), then its end brings
    // the first level back whole.
    game.log.Clear();
    game.CloseZoom("Box");
    EXPECT_EQ(scene->GetBlurLevels(), std::vector<int32_t>{0});
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 0 )"), 2u);
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 1 )"), 0u);
    ASSERT_EQ(scene->GetZoomBackgrounds().size(), 1u);
    ExpectBlurOfLevel(game, 0);

    game.CloseZoom("Drawer");
    EXPECT_TRUE(scene->GetBlurLevels().empty());
    EXPECT_TRUE(game.BlurSequences().empty());
}

TEST(ZBlurLevels, WithoutTheBlurEffectNothingIsMadeOrRemoved) {
    ZBlurGame game({false});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    // A sequence of that name that something else made stays.
    zk::CRenderController::SequencePtr foreign = game.Controller()->CreateSequence();
    foreign->SetName(kZBlurSequence);
    const size_t before = game.Controller()->GetSequences().size();
    game.log.Clear();

    game.OpenZoom("Drawer");
    game.OpenZoom("Box");
    ASSERT_EQ(scene->GetZoomBackgrounds().size(), 2u);
    EXPECT_TRUE(scene->GetBlurLevels().empty());
    EXPECT_EQ(game.Controller()->GetSequences().size(), before);
    for (size_t level = 0; level < 2; ++level) {
        std::shared_ptr<zk::CZoomBackground> background = game.Background(level);
        ASSERT_TRUE(background);
        EXPECT_EQ(background->GetTextureName(), "") << level;
        EXPECT_FALSE(background->GetBlurRenderElement()) << level;
    }
    EXPECT_TRUE(scene->CreateBlurRenderSequence(0, false, true, true)) << "answers at once";
    game.CloseZoom("Box");
    game.CloseZoom("Drawer");
    EXPECT_EQ(game.BlurSequences(), std::vector<zk::CRenderController::SequencePtr>{foreign});
    EXPECT_EQ(game.Controller()->GetSequences().size(), before);
    EXPECT_FALSE(game.log.Contains("CreateBlurRenderSequence("));
    EXPECT_FALSE(game.log.Contains("->SetTextureName("));
}

TEST(ZBlurLevels, EnteringTheLocationSpreadsTheBackgroundsOnlyForTheBlur) {
    for (bool blur : {true, false}) {
        SCOPED_TRACE(blur ? "blur" : "no blur");
        ZBlurGame game({blur});
        ASSERT_TRUE(game.entered);
        game.OpenZoom("Drawer");
        std::shared_ptr<zk::CZoomBackground> background = game.Background(0);
        ASSERT_TRUE(background);
        background->SetPosition(zk::vec2{30.0f, 40.0f});
        background->SetWidth(100.0f);
        background->SetHeight(50.0f);
        game.Scene()->EnterLocation();
        const zk::vec2 at = background->GetPositionAbsolute();
        const std::pair<int, int> screen = zk::GetProjectScreenSize();
        if (blur) {
            EXPECT_FLOAT_EQ(at.x, 0.0f);
            EXPECT_FLOAT_EQ(at.y, 0.0f);
            EXPECT_FLOAT_EQ(background->GetWidth(), float(screen.first));
            EXPECT_FLOAT_EQ(background->GetHeight(), float(screen.second));
            EXPECT_TRUE(game.Scene()->GetBlurLevels().empty()) << "the levels start again";
        } else {
            EXPECT_FLOAT_EQ(background->GetPosition().x, 30.0f);
            EXPECT_FLOAT_EQ(background->GetPosition().y, 40.0f);
            EXPECT_FLOAT_EQ(background->GetWidth(), 100.0f);
            EXPECT_FLOAT_EQ(background->GetHeight(), 50.0f);
        }
    }
}

// The blur as it stands: the sequences, the texture the top background
// shows and the levels.
struct ZBlurState {
    std::vector<zk::CRenderController::SequencePtr> sequences;
    std::string textureName;
    std::shared_ptr<zk::IGfxRenderTexture> element;
    std::vector<int32_t> levels;
};

ZBlurState ZBlurStateOf(const ZBlurGame& game, const std::shared_ptr<zk::CZoomBackground>& background,
                        const std::shared_ptr<zk::CZoomScene>& scene) {
    return {game.Controller()->GetSequences(), background->GetTextureName(), background->GetBlurRenderElement(),
            scene->GetBlurLevels()};
}

void ExpectUnchanged(const ZBlurState& before, const ZBlurState& now) {
    EXPECT_EQ(now.sequences, before.sequences);
    EXPECT_EQ(now.textureName, before.textureName);
    EXPECT_EQ(now.element, before.element);
    EXPECT_EQ(now.levels, before.levels);
}

// The drawer opened in the entered game: its zoom scene and the background
// of the first blur level.
::testing::AssertionResult ZBlurOpenDrawer(ZBlurGame& game, std::shared_ptr<zk::CZoomScene>& scene,
                                           std::shared_ptr<zk::CZoomBackground>& background) {
    if (!game.entered) return game.entered;
    scene = game.Scene();
    if (!scene) return ::testing::AssertionFailure() << "no zoom scene";
    game.OpenZoom("Drawer");
    background = game.Background(0);
    if (!background) return ::testing::AssertionFailure() << "no background of the first level";
    return ::testing::AssertionSuccess();
}

TEST(ZBlurLevels, ALevelWithoutBackgroundOrAZoomsSceneLeavesTheBlurAlone) {
    ZBlurGame game;
    std::shared_ptr<zk::CZoomScene> scene;
    std::shared_ptr<zk::CZoomBackground> background;
    ASSERT_TRUE(ZBlurOpenDrawer(game, scene, background));
    const ZBlurState before = ZBlurStateOf(game, background, scene);
    ASSERT_EQ(game.BlurSequences().size(), 2u);
    const struct {
        const char* what;
        int32_t level;
        bool dropZoomsScene;
    } rows[] = {
        {"a level above the backgrounds", 1, false},
        {"a negative level", -1, false},
        {"no \"Zooms Scene2D\"", 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const zk::reference_ptr<zk::CBaseScene2D> zooms = scene->m_ZoomsScene2D;
        if (row.dropZoomsScene) scene->m_ZoomsScene2D = zk::reference_ptr<zk::CBaseScene2D>();
        game.log.Clear();
        for (bool compose : {true, false})
            EXPECT_FALSE(scene->CreateBlurRenderSequence(row.level, true, true, compose));
        scene->m_ZoomsScene2D = zooms;
        ExpectUnchanged(before, ZBlurStateOf(game, background, scene));
        EXPECT_FALSE(game.log.Contains("CreateBlurRenderSequence(")) << "refused without a word";
    }
    // Popping a level that failed to build rebuilds the one below it.
    scene->PushBlurLevel(1);
    EXPECT_EQ(scene->GetBlurLevels(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(game.Controller()->GetSequences(), before.sequences);
    scene->PopBlurLevel();
    EXPECT_EQ(scene->GetBlurLevels(), std::vector<int32_t>{0});
    ExpectBlurOfLevel(game, 0);
}

TEST(ZBlurLevels, WithoutTheMainSceneTheBlurIsRefused) {
    ZBlurGame game;
    std::shared_ptr<zk::CZoomScene> scene;
    std::shared_ptr<zk::CZoomBackground> background;
    ASSERT_TRUE(ZBlurOpenDrawer(game, scene, background));
    const ZBlurState before = ZBlurStateOf(game, background, scene);
    {
        std::shared_ptr<zk::CBaseScene2D> location = game.SceneNamed("Location");
        ASSERT_TRUE(location);
        game.Current()->DestroyObject(location->GetObjectSelf());
    }
    ASSERT_FALSE(game.SceneNamed("Location"));
    game.log.Clear();
    EXPECT_FALSE(scene->CreateBlurRenderSequence(0, false, true, true));
    ExpectUnchanged(before, ZBlurStateOf(game, background, scene));
    EXPECT_FALSE(game.log.Contains("CreateBlurRenderSequence("));
}

TEST(ZBlurLevels, AZoomSceneOutOfItsMapHasNoControllerAndChangesNothing) {
    ZBlurGame game;
    std::shared_ptr<zk::CZoomScene> scene;
    std::shared_ptr<zk::CZoomBackground> background;
    ASSERT_TRUE(ZBlurOpenDrawer(game, scene, background));
    const std::string texture = background->GetTextureName();
    const std::shared_ptr<zk::IGfxRenderTexture> element = background->GetBlurRenderElement();
    const std::vector<zk::CRenderController::SequencePtr> sequences = game.Controller()->GetSequences();
    // The scene leaves its map while the test still holds it (and the
    // background it blurred for).
    game.Current()->DestroyObject(scene->GetObjectSelf());
    ASSERT_FALSE(scene->GetOwnerHierarchy());
    game.log.Clear();
    EXPECT_FALSE(scene->CreateBlurRenderSequence(0, false, true, true));
    EXPECT_EQ(game.log.Count("CreateBlurRenderSequence( Level = 0 )"), 1u) << "refused for want of a controller";
    EXPECT_EQ(game.Controller()->GetSequences(), sequences);
    EXPECT_EQ(background->GetTextureName(), texture);
    EXPECT_EQ(background->GetBlurRenderElement(), element);
    EXPECT_FALSE(game.log.Contains("->SetTextureName("));
    // Popping the last level has no controller to remove the blur from.
    scene->PopBlurLevel();
    EXPECT_TRUE(scene->GetBlurLevels().empty());
    EXPECT_EQ(game.Controller()->GetSequences(), sequences);
}

TEST(ZBlurLevels, PoppingWithoutLevelsRemovesNothing) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CZoomScene> scene = game.Scene();
    ASSERT_TRUE(scene);
    zk::CRenderController::SequencePtr foreign = game.Controller()->CreateSequence();
    foreign->SetName(kZBlurSequence);
    scene->PopBlurLevel();
    EXPECT_EQ(game.BlurSequences(), std::vector<zk::CRenderController::SequencePtr>{foreign});
    EXPECT_TRUE(scene->GetBlurLevels().empty());
}

}  // namespace
}  // namespace zblurtest

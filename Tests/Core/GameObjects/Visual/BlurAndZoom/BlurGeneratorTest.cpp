// The blur generator on a map written by the engine's writer and loaded
// back, over the null renderer: the scenes found at location entry, the blur
// sequence a dialog asks for when it opens (its scenes, channels, scale,
// order and switches, and the tasks it queues), one sequence however often
// it is asked, and its removal when the dialog closes or the location is
// left.

#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace blurgeneratortest {
namespace {

using namespace zk;
using namespace zk::RenderController;

// The map: the scenes "Scene", "Middle" and a last scene (by default
// "TopScene2D"), the panel "Backdrop" and the generator "Blur".
class BlurMap : public ::testing::Test {
protected:
    void Load(const std::string& lastScene = "TopScene2D",
              const std::vector<std::pair<std::string, std::string>>& fields = {}) {
        world.Add("CBaseScene2D", "Scene");
        world.Add("CBaseScene2D", "Middle");
        world.Add("CBaseScene2D", lastScene);
        world.Add("CPanel", "Backdrop");
        auto blur = world.Add("CBlurGenerator", "Blur");
        ASSERT_TRUE(world.Set(blur, "Render Texture Name", "DialogBackdrop"));
        for (const auto& [name, text] : fields) ASSERT_TRUE(world.Set(blur, name, text)) << name;
        map = world.SaveAndLoad("blur.morlmap");
        ASSERT_TRUE(map);
        generator = world.FindAs<CBlurGenerator>("Blur");
        ASSERT_TRUE(generator);
        controller = map->GetRenderController();
        ASSERT_TRUE(controller);
    }
    std::shared_ptr<CBaseScene2D> Scene(const std::string& name) { return world.FindAs<CBaseScene2D>(name); }
    std::vector<std::string> SequenceNames() const {
        std::vector<std::string> names;
        for (const auto& sequence : controller->GetSequences()) names.push_back(sequence->GetName());
        return names;
    }
    std::shared_ptr<CRenderGroup> Group() const {
        if (controller->GetSequences().empty()) return nullptr;
        const auto& elements = controller->GetSequences()[0]->GetElements();
        return elements.empty() ? nullptr : std::dynamic_pointer_cast<CRenderGroup>(elements[0]);
    }
    // The captured scenes' names, in order, and their channel masks.
    std::vector<std::string> Captured(uint16_t channels) {
        std::vector<std::string> names;
        std::shared_ptr<CRenderGroup> group = Group();
        if (!group) return names;
        for (const SRenderRange& range : group->GetEntries()) {
            EXPECT_EQ(range.Channels, channels);
            for (const char* name : {"Scene", "Middle", "TopScene2D", "Other"})
                if (auto scene = Scene(name); scene && scene->GetGfxScene() == range.Scene) names.push_back(name);
        }
        return names;
    }

    actiontest::ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBlurGenerator> generator;
    std::shared_ptr<CRenderController> controller;
};

TEST_F(BlurMap, LocationEntryFindsTheFirstSceneAndTheTopScene) {
    Load();
    generator->EnterLocation();
    EXPECT_EQ(generator->GetCurrentScene(), Scene("Scene"));
    EXPECT_EQ(generator->GetTopScene(), Scene("TopScene2D"));
    EXPECT_FALSE(generator->GetRenderElement());
}

TEST_F(BlurMap, ALastSceneOfAnotherNameIsNotTheTopScene) {
    Load("Other");
    generator->EnterLocation();
    EXPECT_EQ(generator->GetCurrentScene(), Scene("Scene"));
    EXPECT_FALSE(generator->GetTopScene());
}

TEST_F(BlurMap, OpeningADialogBuildsOneBlurSequenceOfTheCapturedScenes) {
    Load();
    auto backdrop = world.FindAs<CPanel>("Backdrop");
    ASSERT_TRUE(backdrop);
    generator->SetResultPanel(backdrop);
    generator->EnterLocation();
    generator->GetAdditionalScenes().push_back(reference_ptr<CBaseScene2D>());
    generator->GetAdditionalScenes().back() = std::static_pointer_cast<CRttiClass>(Scene("Middle"));
    // An entry whose scene is gone is skipped.
    generator->GetAdditionalScenes().push_back(reference_ptr<CBaseScene2D>());

    generator->GenerateBlur();
    ASSERT_EQ(SequenceNames(), std::vector<std::string>{"Blur Generator Sequence"});
    const auto& sequence = controller->GetSequences()[0];
    EXPECT_EQ(sequence->GetRenderOrder(), 300);
    EXPECT_TRUE(sequence->IsRenderOnce());
    EXPECT_TRUE(sequence->IsBeforeScene());
    EXPECT_EQ(Captured(0xFF), (std::vector<std::string>{"Scene", "Middle", "TopScene2D"}));
    // The defaults on the 1024 x 768 screen of a game without a project.
    const vec2 scale = generator->ComputeRenderScale();
    EXPECT_FLOAT_EQ(scale.x, 0.25f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f / 3.0f);
    EXPECT_EQ(backdrop->GetTextureName(), "DialogBackdrop");
    ASSERT_TRUE(generator->GetRenderElement());
    EXPECT_EQ(generator->GetRenderElement(), controller->FindRenderTarget("DialogBackdrop"));
    EXPECT_EQ(generator->GetRenderElement()->GetWidth(), 256u);

    // Asked again (the next dialog): still one sequence.
    generator->GenerateBlur();
    EXPECT_EQ(SequenceNames(), std::vector<std::string>{"Blur Generator Sequence"});

    // The frame draws the scenes and the two passes into the texture.
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    ASSERT_TRUE(facade);
    facade->ClearRenderPasses();
    facade->GetPasses().DropQueuedTargets();
    map->PreRender();
    std::vector<std::string> targets;
    for (const SRenderPass& pass : facade->GetRenderPasses())
        if (auto texture = std::dynamic_pointer_cast<IGfxRenderTexture>(pass.target))
            targets.push_back(*texture->GetName());
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back(), "DialogBackdrop");
}

TEST_F(BlurMap, ClosingTheDialogOrLeavingTheLocationRemovesTheBlur) {
    Load();
    generator->EnterLocation();
    generator->GenerateBlur();
    ASSERT_EQ(SequenceNames().size(), 1u);
    generator->RemoveBlurSequence();
    EXPECT_TRUE(SequenceNames().empty());

    generator->GenerateBlur();
    ASSERT_EQ(SequenceNames().size(), 1u);
    // Other sequences of the hierarchy stay.
    controller->CreateSequence()->SetName("Zoom Sequence");
    generator->LeaveLocation();
    EXPECT_EQ(SequenceNames(), std::vector<std::string>{"Zoom Sequence"});
    EXPECT_FALSE(generator->GetRenderElement());
    // Leaving without a blur is harmless.
    generator->LeaveLocation();
    EXPECT_EQ(SequenceNames(), std::vector<std::string>{"Zoom Sequence"});
}

TEST_F(BlurMap, TheChannelSwitchesAndTheExplicitScaleReachTheSequence) {
    Load("TopScene2D", {{"Allow Channel 3", "false"},
                        {"Allow Channel 0", "false"},
                        {"Render Scale From First Scene", "false"},
                        {"Render Scale", "0.5:0.75"},
                        {"Render Top Scene", "false"}});
    EXPECT_EQ(generator->GetAllowedRenderChannels(), 0xF6) << "the switches edit the saved word";
    generator->EnterLocation();
    generator->GenerateBlur();
    EXPECT_EQ(Captured(0xF6), std::vector<std::string>{"Scene"});
    EXPECT_EQ(generator->ComputeRenderScale(), (vec2{0.5f, 0.75f}));
}

TEST_F(BlurMap, WithoutAnySceneNothingIsBuiltAndTheOldSequenceStays) {
    Load();
    generator->EnterLocation();
    generator->GenerateBlur();
    ASSERT_EQ(SequenceNames().size(), 1u);
    const auto before = controller->GetSequences()[0];
    ASSERT_TRUE(generator->FindProperty("Render Cur Scene", "")->SetString("false"));
    ASSERT_TRUE(generator->FindProperty("Render Top Scene", "")->SetString("false"));
    generator->EnterLocation();
    generator->GenerateBlur();
    ASSERT_EQ(SequenceNames().size(), 1u);
    EXPECT_EQ(controller->GetSequences()[0], before);
}

}  // namespace
}  // namespace blurgeneratortest

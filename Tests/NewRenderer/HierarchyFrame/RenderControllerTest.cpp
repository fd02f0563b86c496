// A hierarchy's render controller on the renderer facade over the null back
// end: made once on the first request and run around the root's
// pre-render; only the highest render order (at least 100) renders,
// render-once sequences go at the end of their frame, sequences are removed
// by name. The tasks the sequences queue (target, scenes, keys, channels,
// kind) are read back from the renderer; the blur passes' taps and quads,
// the registry of named textures and the factories are checked on their own.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace frametest {
namespace {

using namespace zk;
using namespace zk::RenderController;
using Sequence = std::shared_ptr<CRenderSequence>;

class RenderControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Map");
        hierarchy->GetRoot();
    }
    void TearDown() override {
        hierarchy->Finalize();
        ReleaseRenderer();
    }
    Sequence Once(const std::string& name, int order, bool before = false) {
        Sequence sequence = hierarchy->GetRenderController()->CreateSequence();
        sequence->SetName(name);
        sequence->SetRenderOrder(order);
        sequence->SetRenderOnce(true);
        sequence->SetBeforeScene(before);
        return sequence;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Sequence& sequence : hierarchy->GetRenderController()->GetSequences())
            names.push_back(sequence->GetName());
        return names;
    }

    drawtest::CFixedHost host;
    std::shared_ptr<CHierarchy> hierarchy;
};

TEST_F(RenderControllerTest, MadeOnceAndEmpty) {
    std::shared_ptr<CRenderController> controller = hierarchy->GetRenderController();
    ASSERT_TRUE(controller);
    EXPECT_EQ(hierarchy->GetRenderController(), controller);
    EXPECT_TRUE(controller->GetSequences().empty());
    Sequence sequence = controller->CreateSequence();
    EXPECT_EQ(sequence->GetRenderOrder(), 100);
    EXPECT_EQ(sequence->GetName(), "");
    EXPECT_FALSE(sequence->IsRenderOnce() || sequence->IsBeforeScene() || sequence->DropsDefaultPasses() ||
                 sequence->IsFinished());
    EXPECT_TRUE(sequence->GetElements().empty());
    EXPECT_EQ(sequence->GetController(), controller);
    EXPECT_EQ(controller->GetSequences(), std::vector<Sequence>{sequence});
}

TEST_F(RenderControllerTest, OnlyTheHighestOrderRendersAndOnceMeansOneFrame) {
    ASSERT_TRUE(CreateRenderer(&host, nullptr));
    Once("low", 100);
    Once("mid", 200);
    Once("top", 300, true);
    Once("below", 50);
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < 4; ++frame) {
        hierarchy->Render();
        frames.push_back(Names());
    }
    EXPECT_EQ(frames,
              (std::vector<std::vector<std::string>>{{"low", "mid", "below"}, {"low", "below"}, {"below"}, {"below"}}))
        << "a sequence below 100 never renders: the top order is at least 100";
}

TEST_F(RenderControllerTest, NothingRendersWithoutARenderer) {
    Sequence sequence = Once("waiting", 100);
    hierarchy->PreRender();
    EXPECT_FALSE(sequence->IsFinished());
    // Without a renderer no texture is made, so no element gets a target.
    std::shared_ptr<CRenderGroup> group = sequence->AddGroup();
    group->SetTarget("nowhere", 64, 64, 1.0f, 1.0f);
    EXPECT_FALSE(group->GetTarget());
    std::shared_ptr<CRenderBlurEffect> blur = sequence->AddBlurEffect();
    EXPECT_FALSE(blur->GetScene());
    blur->Setup("nowhere", 64, 64, true, {});
    EXPECT_FALSE(blur->GetDrawable());
}

TEST_F(RenderControllerTest, RemovingByNameTakesEverySequenceOfThatName) {
    std::shared_ptr<CRenderController> controller = hierarchy->GetRenderController();
    for (const char* name : {"Blur", "Zoom", "Blur", "blur"}) controller->CreateSequence()->SetName(name);
    EXPECT_EQ(controller->RemoveSequence("Blur"), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zoom", "blur"}));
    EXPECT_EQ(controller->RemoveSequence("none"), 2u);
}

// --- The factories and the blur quad ---

TEST(RenderControllerFactories, MakeOwnedPartsWithoutAppendingThem) {
    std::shared_ptr<CRenderController> controller = CreateRenderController();
    ASSERT_TRUE(controller);
    Sequence sequence = CreateRenderSequence(controller);
    EXPECT_EQ(sequence->GetRenderOrder(), 100);
    EXPECT_EQ(sequence->GetName(), "");
    EXPECT_TRUE(sequence->GetElements().empty());
    EXPECT_FALSE(sequence->IsRenderOnce()) << "a new sequence is disabled";
    EXPECT_EQ(sequence->GetController(), controller);
    EXPECT_TRUE(controller->GetSequences().empty()) << "only CreateSequence appends";

    std::shared_ptr<CRenderGroup> group = CreateRenderGroup(sequence);
    EXPECT_EQ(group->GetSequence(), sequence);
    EXPECT_FALSE(group->GetTarget());
    EXPECT_TRUE(group->GetEntries().empty());
    std::shared_ptr<CRenderBlurEffect> blur = CreateRenderBlurEffect(sequence);
    EXPECT_EQ(blur->GetSequence(), sequence);
    EXPECT_TRUE(sequence->GetElements().empty());

    std::shared_ptr<CRenderGroup> added;
    sequence->AddElement(added);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetSequence(), sequence);
    std::shared_ptr<CRenderBlurEffect> pass = sequence->AddBlurEffect();
    EXPECT_EQ(sequence->GetElements(), (std::vector<std::shared_ptr<CRenderSequenceEl>>{added, pass}));

    // Owners are held weakly: a sequence whose controller is gone has none.
    controller.reset();
    EXPECT_FALSE(sequence->GetController());
}

TEST(RenderControllerFactories, AddQuadWritesFourVerticesAndTwoTriangles) {
    auto mesh = std::make_shared<CGfxCustom2D>();
    ASSERT_TRUE(mesh->Begin(1));
    AddQuad(mesh, 0, 1.0f, 0.0f, 0.0f);
    AddQuad(mesh, 1, 1.0f, 0.0f, 0.0f);
    AddQuad(mesh, 2, 0.25f, 0.5f, -0.5f);
    ASSERT_TRUE(mesh->End());
    ASSERT_EQ(mesh->GetPositions().size(), 12u);
    const std::vector<uint16_t> third(mesh->GetIndices().begin() + 12, mesh->GetIndices().end());
    EXPECT_EQ(third, (std::vector<uint16_t>{8, 9, 10, 9, 11, 10}));
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    ASSERT_EQ(mesh->GetColors().size(), 12u);
    ASSERT_EQ(mesh->GetUVs().size(), 24u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->GetPositions()[8 + i].x, corners[i][0]);
        EXPECT_EQ(mesh->GetPositions()[8 + i].y, corners[i][1]);
        const color& c = mesh->GetColors()[8 + i];
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 0.25f);
        // Texture coordinates: the corner shifted by (u, v) = (0.5, -0.5).
        EXPECT_EQ(mesh->GetUVs()[2 * (8 + i)], corners[i][0] + 0.5f);
        EXPECT_EQ(mesh->GetUVs()[2 * (8 + i) + 1], corners[i][1] - 0.5f);
        // The first quads keep theirs: unshifted, opaque.
        EXPECT_EQ(mesh->GetUVs()[2 * i], corners[i][0]);
        EXPECT_EQ(mesh->GetColors()[i].a, 1.0f);
    }
    const std::vector<uint16_t> first(mesh->GetIndices().begin(), mesh->GetIndices().begin() + 6);
    EXPECT_EQ(first, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(mesh->GetPrimitiveCount(), 6);
}

// --- Blur taps ---

float WeightSum(const std::vector<SBlurTap>& taps) {
    return std::accumulate(taps.begin(), taps.end(), 0.0f, [](float s, const SBlurTap& t) { return s + t.Weight; });
}

TEST(RenderControllerBlurTaps, CountsAreClampedToOneToNineAndMadeOdd) {
    const struct {
        int asked;
        size_t taps;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 5}, {5, 5}, {8, 9}, {9, 9}, {40, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const std::vector<SBlurTap> taps = ComputeBlurTaps({c.asked, 2.0f, 1.5f, 1.0f}, 0.01f);
        ASSERT_EQ(taps.size(), c.taps);
        EXPECT_NEAR(WeightSum(taps), 0.9f, 1e-6f);
        EXPECT_EQ(taps[0].Offset, 0.0f);
        for (size_t k = 1; 2 * k < taps.size(); ++k) {
            EXPECT_FLOAT_EQ(taps[2 * k - 1].Offset, -1.5f * 0.01f * float(k));
            EXPECT_FLOAT_EQ(taps[2 * k].Offset, 1.5f * 0.01f * float(k));
            EXPECT_EQ(taps[2 * k - 1].Weight, taps[2 * k].Weight);
            EXPECT_LT(taps[2 * k].Weight, taps[2 * k - 2].Weight) << "weights fall off from the centre";
        }
    }
    const std::vector<SBlurTap> single = ComputeBlurTaps({0, 2.0f, 1.0f, 1.0f}, 0.01f);
    EXPECT_FLOAT_EQ(single[0].Weight, 0.9f);
}

TEST(RenderControllerBlurTaps, WeightsFollowTheGaussianOfTheScaledDistance) {
    // Sigma 2, distance scale 1.5: e^(-(1.5k)^2 / 8) relative to the centre.
    const std::vector<SBlurTap> taps = ComputeBlurTaps({5, 2.0f, 1.0f, 1.5f}, 1.0f / 128.0f);
    ASSERT_EQ(taps.size(), 5u);
    const double relative[3] = {1.0, std::exp(-2.25 / 8.0), std::exp(-9.0 / 8.0)};
    const double sum = relative[0] + 2 * relative[1] + 2 * relative[2];
    EXPECT_NEAR(taps[0].Weight, 0.9 * relative[0] / sum, 1e-6);
    EXPECT_NEAR(taps[1].Weight, 0.9 * relative[1] / sum, 1e-6);
    EXPECT_NEAR(taps[4].Weight, 0.9 * relative[2] / sum, 1e-6);
    EXPECT_FLOAT_EQ(taps[3].Offset, -2.0f / 128.0f);
    EXPECT_FLOAT_EQ(taps[4].Offset, 2.0f / 128.0f);
}

TEST(RenderControllerBlurTaps, BrokenSettingsGiveTheCentreTapAndNeverNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        SBlurSettings settings;
        float texel;
    } cases[] = {
        {"sigma 0", {5, 0.0f, 1.0f, 1.0f}, 0.01f},
        {"negative sigma", {9, -2.0f, 1.0f, 1.0f}, 0.01f},
        {"sigma not a number", {5, nan, 1.0f, 1.0f}, 0.01f},
        {"infinite sigma", {5, inf, 1.0f, 1.0f}, 0.01f},
        {"distance scale not a number", {5, 1.0f, 1.0f, nan}, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SBlurTap> taps = ComputeBlurTaps(c.settings, c.texel);
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0].Weight, 0.9f);
        EXPECT_EQ(taps[0].Offset, 0.0f);
    }
    // A spacing that is not a number leaves the copies unshifted.
    for (const SBlurTap& tap : ComputeBlurTaps({5, 1.0f, nan, 1.0f}, 0.01f)) {
        EXPECT_EQ(tap.Offset, 0.0f);
        EXPECT_TRUE(std::isfinite(tap.Weight));
    }
}

// --- On the renderer: textures, tasks and passes ---

// A map with a 2D scene holding the 2D objects "A", "B" and "C", made
// after the renderer so that the scene has its renderer-side scene.
class RenderControllerTasks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateRenderer(&host, nullptr));
        facade = CGfxRenderer::GetInstance();
        ASSERT_TRUE(facade);
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Map");
        scene = std::dynamic_pointer_cast<CBaseScene2D>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->GetGfxScene());
        for (const char* name : {"A", "B", "C"}) {
            objects.push_back(std::dynamic_pointer_cast<CHierarchyObject2D>(
                hierarchy->CreateObject("CHierarchyObject2D", name, scene)));
            ASSERT_TRUE(objects.back());
        }
        objects[2]->SetRenderLayer(3);
        controller = hierarchy->GetRenderController();
    }
    void TearDown() override {
        objects.clear();
        scene.reset();
        controller.reset();
        if (hierarchy) hierarchy->Finalize();
        ReleaseRenderer();
    }
    // One pre-render of the map: what it queued, read back before the
    // frame would draw and drop it.
    const std::vector<SRenderPass>& PreRender() {
        facade->ClearRenderPasses();
        facade->GetPasses().DropQueuedTargets();
        facade->SetOrderNumber(1);
        hierarchy->PreRender();
        return facade->GetRenderPasses();
    }
    std::vector<std::string> QueuedTargetNames() {
        std::vector<std::string> names;
        for (const auto& weak : facade->GetPasses().GetQueuedTargets()) {
            auto texture = std::dynamic_pointer_cast<IGfxRenderTexture>(weak.lock());
            names.push_back(texture ? *texture->GetName() : std::string("?"));
        }
        return names;
    }
    static std::string TargetName(const SRenderPass& pass) {
        auto texture = std::dynamic_pointer_cast<IGfxRenderTexture>(pass.target);
        return texture ? *texture->GetName() : std::string("window");
    }
    // Target name and kind of every queued task, in queue order.
    static std::vector<std::string> Summary(const std::vector<SRenderPass>& passes) {
        std::vector<std::string> lines;
        for (const SRenderPass& pass : passes) lines.push_back(TargetName(pass) + " " + std::to_string(pass.tag));
        return lines;
    }
    // A sequence of one group drawing the whole scene into a texture.
    Sequence GroupSequence(const std::string& name, int order, const std::string& texture) {
        Sequence sequence = controller->CreateSequence();
        sequence->SetName(name);
        sequence->SetRenderOrder(order);
        std::shared_ptr<CRenderGroup> group = sequence->AddGroup();
        group->SetTarget(texture, 32, 32, 1.0f, 1.0f);
        group->AddScene(scene);
        return sequence;
    }

    drawtest::CFixedHost host;
    CGfxRenderer* facade = nullptr;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CBaseScene2D> scene;
    std::vector<std::shared_ptr<CHierarchyObject2D>> objects;
    std::shared_ptr<CRenderController> controller;
};

TEST_F(RenderControllerTasks, ABlurSequenceQueuesAGroupTaskAndTwoPassTasks) {
    Sequence blur = controller->CreateBlurSequence({CRenderController::FromScene(scene)}, 128, 64, 0.5f, 0.25f,
                                                   "Blurred", {5, 2.0f, 1.0f, 1.0f});
    ASSERT_EQ(blur->GetElements().size(), 3u);
    auto group = std::dynamic_pointer_cast<CRenderGroup>(blur->GetElements()[0]);
    auto across = std::dynamic_pointer_cast<CRenderBlurEffect>(blur->GetElements()[1]);
    auto down = std::dynamic_pointer_cast<CRenderBlurEffect>(blur->GetElements()[2]);
    ASSERT_TRUE(group && across && down);

    const std::vector<SRenderPass>& passes = PreRender();
    // The scene's own pass (kind 0, the window), then the sequence's tasks.
    ASSERT_EQ(Summary(passes),
              (std::vector<std::string>{"window 0", "__blur_tmp_tex20 1", "__blur_tmp_tex21 0", "Blurred 0"}));
    EXPECT_EQ(QueuedTargetNames(), (std::vector<std::string>{"__blur_tmp_tex20", "__blur_tmp_tex21", "Blurred"}));
    const SRenderPass& drawScene = passes[1];
    EXPECT_EQ(drawScene.target, std::static_pointer_cast<IGfxRenderTarget>(group->GetTarget()));
    EXPECT_EQ(drawScene.scenes, (std::vector<std::shared_ptr<IGfxScene>>{scene->GetGfxScene()}));
    EXPECT_EQ(drawScene.minKey, 0u);
    EXPECT_EQ(drawScene.maxKey, 0xFFFFFFFFu);
    EXPECT_EQ(drawScene.channelMask, 0xFFFF);
    for (size_t i = 2; i < 4; ++i) {
        const auto& pass = i == 2 ? across : down;
        EXPECT_EQ(passes[i].target, std::static_pointer_cast<IGfxRenderTarget>(pass->GetTarget()));
        EXPECT_EQ(passes[i].scenes, (std::vector<std::shared_ptr<IGfxScene>>{pass->GetScene()}));
        EXPECT_EQ(passes[i].minKey, 0u);
        EXPECT_EQ(passes[i].maxKey, 0xFFFFFFFFu);
        EXPECT_EQ(passes[i].channelMask, 0xFFFF);
    }

    // Every texture has the sequence's size; only the first is scaled.
    for (const auto& element : blur->GetElements()) {
        EXPECT_EQ(element->GetTarget()->GetWidth(), 128u);
        EXPECT_EQ(element->GetTarget()->GetHeight(), 64u);
    }
    auto scaled = std::dynamic_pointer_cast<CGfxRenderTexture>(group->GetTarget());
    ASSERT_TRUE(scaled);
    const float* view = scaled->GetViewMatrix()->m;
    EXPECT_TRUE(view[0] == 0.5f && view[5] == 0.25f && view[10] == 1.0f && view[15] == 1.0f);
    EXPECT_EQ(*std::dynamic_pointer_cast<CGfxRenderTexture>(down->GetTarget())->GetViewMatrix(), matrix4{});
    EXPECT_TRUE(controller->FindRenderTarget("Blurred"));
}

TEST_F(RenderControllerTasks, APassDrawableHoldsOneWeightedQuadATapOverTheSource) {
    Sequence blur = controller->CreateBlurSequence({CRenderController::FromScene(scene)}, 128, 64, 1.0f, 1.0f,
                                                   "Blurred", {4, 2.0f, 1.0f, 1.0f});
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i == 1 ? "across" : "down");
        auto pass = std::dynamic_pointer_cast<CRenderBlurEffect>(blur->GetElements()[i]);
        auto mesh = std::dynamic_pointer_cast<CGfxCustom2D>(pass->GetDrawable());
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetTextureName(), i == 1 ? "__blur_tmp_tex20" : "__blur_tmp_tex21");
        EXPECT_EQ(mesh->GetAlphaMode(), 2);
        EXPECT_TRUE(mesh->IsVisible());
        EXPECT_TRUE(mesh->IsRenderable());
        const float* scale = mesh->GetTransform()->m;
        EXPECT_TRUE(scale[0] == 128.0f && scale[5] == 64.0f && scale[10] == 1.0f);
        EXPECT_EQ(std::dynamic_pointer_cast<CGfxScene>(pass->GetScene())->GetObjects(),
                  std::vector<CGfxObject*>{mesh.get()});
        // Tap count 4 gives five taps: 20 vertices, 30 indices.
        ASSERT_EQ(mesh->GetPositions().size(), 20u);
        ASSERT_EQ(mesh->GetIndices().size(), 30u);
        const std::vector<SBlurTap> taps = ComputeBlurTaps({4, 2.0f, 1.0f, 1.0f}, i == 1 ? 1 / 128.0f : 1 / 64.0f);
        float alphaSum = 0.0f;
        for (size_t v = 0; v < 20; ++v) {
            EXPECT_EQ(mesh->GetColors()[v].a, taps[v / 4].Weight);
            if (v % 4 == 0) alphaSum += mesh->GetColors()[v].a;
        }
        EXPECT_NEAR(alphaSum, 0.9f, 1e-6f);
    }
    // Set up again, the pass replaces its drawable in its scene.
    auto across = std::dynamic_pointer_cast<CRenderBlurEffect>(blur->GetElements()[1]);
    std::shared_ptr<IGfxCustom2D> first = across->GetDrawable();
    across->Setup("__blur_tmp_tex20", 128, 64, true, {0, -1.0f, 1.0f, 1.0f});
    ASSERT_NE(across->GetDrawable(), first);
    auto mesh = std::dynamic_pointer_cast<CGfxCustom2D>(across->GetDrawable());
    EXPECT_EQ(std::dynamic_pointer_cast<CGfxScene>(across->GetScene())->GetObjects(),
              std::vector<CGfxObject*>{mesh.get()});
    ASSERT_EQ(mesh->GetPositions().size(), 4u) << "sigma -1: the single centre tap";
    EXPECT_EQ(mesh->GetColors()[0].a, 0.9f);
}

TEST_F(RenderControllerTasks, RangesBetweenObjectsUseTheirSortKeys) {
    const struct {
        const char* what;
        bool includeFrom, includeTo;
        int fromStep, toStep;
    } cases[] = {{"both excluded", false, false, 1, -1},
                 {"from included", true, false, 0, -1},
                 {"to included", false, true, 1, 0},
                 {"both included", true, true, 0, 0}};
    Sequence sequence = controller->CreateSequence();
    std::shared_ptr<CRenderGroup> group = sequence->AddGroup();
    group->SetTarget("Part", 64, 64, 1.0f, 1.0f);
    for (const auto& c : cases) {
        SRenderRange range;
        range.Scene = scene->GetGfxScene();
        range.From = objects[0];
        range.To = objects[2];
        range.IncludeFrom = c.includeFrom;
        range.IncludeTo = c.includeTo;
        range.Channels = 0x0005;
        group->AddEntry(range);
    }
    // Only a from object; and a range whose scene is gone, which draws nothing.
    SRenderRange fromOnly;
    fromOnly.Scene = scene->GetGfxScene();
    fromOnly.From = objects[1];
    group->AddEntry(fromOnly);
    group->AddEntry(SRenderRange{});

    const std::vector<SRenderPass>& passes = PreRender();
    ASSERT_EQ(passes.size(), 1 + std::size(cases) + 1);
    const uint32_t orderA = uint32_t(objects[0]->GetRenderOrder());
    const uint32_t orderB = uint32_t(objects[1]->GetRenderOrder());
    const uint32_t orderC = uint32_t(objects[2]->GetRenderOrder());
    ASSERT_TRUE(orderA > 0 && orderB > orderA && orderC > orderB) << "numbered by the pre-render in tree order";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const SRenderPass& pass = passes[1 + i];
        EXPECT_EQ(TargetName(pass), "Part");
        EXPECT_EQ(pass.tag, 1);
        EXPECT_EQ(pass.channelMask, 0x0005);
        // Layer 7 (the default) for A, layer 3 for C.
        EXPECT_EQ(pass.minKey, (7u << 20) | (orderA + cases[i].fromStep));
        EXPECT_EQ(pass.maxKey, (3u << 20) | (orderC + cases[i].toStep));
    }
    EXPECT_EQ(passes.back().minKey, (7u << 20) | (orderB + 1));
    EXPECT_EQ(passes.back().maxKey, 0xFFFFFFFFu);
    EXPECT_EQ(passes.back().channelMask, 0xFFFF);

    // An object that is gone counts as none.
    hierarchy->DestroyObject(HierarchyObjectPtr(objects[0]));
    objects[0].reset();
    ASSERT_TRUE(group->GetEntries()[0].From.expired());
    const std::vector<SRenderPass>& again = PreRender();
    ASSERT_EQ(again.size(), passes.size());
    EXPECT_EQ(again[1].minKey, 0u);
    EXPECT_EQ(again[1].maxKey, (3u << 20) | (uint32_t(objects[2]->GetRenderOrder()) - 1));
}

TEST_F(RenderControllerTasks, OnlyTheTopOrderQueuesItsTasks) {
    GroupSequence("low", 100, "T100");
    GroupSequence("mid", 200, "T200");
    GroupSequence("top", 300, "T300");
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"window 0", "T300 1"}));
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"window 0", "T300 1"})) << "kept, not render-once";
    controller->RemoveSequence("top");
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"window 0", "T200 1"}));
    controller->RemoveSequence("mid");
    controller->RemoveSequence("low");
    GroupSequence("below", 99, "T99");
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"window 0"})) << "the top order is never below 100";
}

TEST_F(RenderControllerTasks, PhasesAndRenderOnceAndDroppedDefaultPasses) {
    Sequence before = GroupSequence("before", 100, "Before");
    before->SetBeforeScene(true);
    Sequence after = GroupSequence("after", 100, "After");
    after->SetRenderOnce(true);
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"Before 1", "window 0", "After 1"}));
    EXPECT_TRUE(after->IsFinished());
    // The rest of the hierarchy's frame: the drawing, then the sweep.
    ASSERT_TRUE(facade->Render());
    controller->RemoveFinishedSequences();
    EXPECT_EQ(controller->GetSequences(), std::vector<Sequence>{before}) << "the render-once sequence is gone";
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"Before 1", "window 0"}));

    // Dropping drops the kind-0 tasks queued before the second phase (the
    // scene's pass) and keeps what the sequences queue in it.
    controller->RemoveSequence("before");
    Sequence blur = controller->CreateBlurSequence({CRenderController::FromScene(scene)}, 32, 32, 1.0f, 1.0f, "Out",
                                                   {5, 1.0f, 1.0f, 1.0f});
    blur->SetDropDefaultPasses(true);
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"__blur_tmp_tex20 1", "__blur_tmp_tex21 0", "Out 0"}));
    // Before the scene, the blur's own kind-0 passes are queued before the
    // drop and go with the scene's pass; its group task stays.
    blur->SetBeforeScene(true);
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"__blur_tmp_tex20 1"}));
    // Only a top-order sequence's switch counts.
    blur->SetRenderOrder(50);
    GroupSequence("plain", 100, "Plain");
    EXPECT_EQ(Summary(PreRender()), (std::vector<std::string>{"window 0", "Plain 1"}));
}

TEST_F(RenderControllerTasks, BlurTextureNamesCountOnAndTexturesAreRegisteredByName) {
    Sequence first = controller->CreateBlurSequence({}, 64, 64, 1.0f, 1.0f, "One", {});
    Sequence second = controller->CreateBlurSequence({}, 64, 64, 1.0f, 1.0f, "Two", {});
    std::vector<std::string> names;
    for (const Sequence& sequence : {first, second})
        for (const auto& element : sequence->GetElements()) names.push_back(*element->GetTarget()->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"__blur_tmp_tex20", "__blur_tmp_tex21", "One", "__blur_tmp_tex22",
                                               "__blur_tmp_tex23", "Two"}));
    EXPECT_EQ(controller->MakeBlurTextureName(), "__blur_tmp_tex24");
    // A group without ranges queues nothing, its target included.
    EXPECT_EQ(Summary(PreRender()),
              (std::vector<std::string>{"window 0", "__blur_tmp_tex21 0", "One 0", "__blur_tmp_tex23 0", "Two 0"}));
}

TEST_F(RenderControllerTasks, ANameInUseAtAnotherSizeGivesNoTexture) {
    std::shared_ptr<IGfxRenderTexture> big = controller->GetOrCreateRenderTarget("Shared", 512, 512);
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->IsLoaded());
    EXPECT_EQ(controller->GetOrCreateRenderTarget("Shared", 512, 512), big);
    EXPECT_FALSE(controller->GetOrCreateRenderTarget("Shared", 256, 256));
    EXPECT_EQ(controller->FindRenderTarget("Shared"), big);
    EXPECT_FALSE(controller->FindRenderTarget("shared")) << "names compare exactly";
    for (const auto& size : {std::pair{0, 64}, std::pair{64, 0}, std::pair{-3, 64}})
        EXPECT_FALSE(controller->GetOrCreateRenderTarget("Empty", size.first, size.second));

    // An element asking for the name at another size keeps its target.
    Sequence sequence = controller->CreateSequence();
    std::shared_ptr<CRenderGroup> group = sequence->AddGroup();
    group->SetTarget("Own", 64, 64, 2.0f, 2.0f);
    std::shared_ptr<IGfxRenderTexture> own = group->GetTarget();
    ASSERT_TRUE(own);
    group->SetTarget("Shared", 256, 256, 1.0f, 1.0f);
    EXPECT_EQ(group->GetTarget(), own);
    group->SetTarget("Shared", 512, 512, 1.0f, 1.0f);
    EXPECT_EQ(group->GetTarget(), big);

    // The registry holds textures weakly: once released, the name is free.
    group.reset();
    sequence.reset();
    controller->RemoveSequence("");
    big.reset();
    own.reset();
    EXPECT_FALSE(controller->FindRenderTarget("Shared"));
    std::shared_ptr<IGfxRenderTexture> small = controller->GetOrCreateRenderTarget("Shared", 256, 256);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->GetWidth(), 256u);

    // An element whose sequence (or controller) is gone keeps its target.
    std::shared_ptr<CRenderGroup> orphan = CreateRenderGroup(nullptr);
    orphan->SetTarget("Orphan", 64, 64, 1.0f, 1.0f);
    EXPECT_FALSE(orphan->GetTarget());
    EXPECT_FALSE(controller->FindRenderTarget("Orphan"));
    std::shared_ptr<CRenderController> passing = CreateRenderController();
    Sequence kept = passing->CreateSequence();
    std::shared_ptr<CRenderGroup> element = kept->AddGroup();
    element->SetTarget("Kept", 64, 64, 1.0f, 1.0f);
    std::shared_ptr<IGfxRenderTexture> target = element->GetTarget();
    ASSERT_TRUE(target);
    passing.reset();
    element->SetTarget("Other", 64, 64, 1.0f, 1.0f);
    EXPECT_EQ(element->GetTarget(), target);
}

}  // namespace
}  // namespace frametest

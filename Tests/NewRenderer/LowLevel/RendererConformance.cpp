// Conformance cases of IRenderer: state setters and their refusals, vertex
// definitions, buffers read back, textures and their names, render targets,
// frames and statistics, and the teardown. Nothing here depends on a
// particular back end.

#include "Tests/NewRenderer/LowLevel/RendererConformance.h"

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <cstring>
#include <vector>

namespace renderertest {

using namespace zk;

void RendererConformance::SetUp() {
    m_Renderer = GetParam().make();
    ASSERT_TRUE(m_Renderer);
    ASSERT_TRUE(m_Renderer->Init(OsWinData(), kWidth, kHeight));
}

void RendererConformance::TearDown() {
    if (m_Renderer) m_Renderer->Finalize();
    m_Renderer.reset();
}

namespace {

cRendererCommon& Common(const std::shared_ptr<IRenderer>& renderer) {
    return dynamic_cast<cRendererCommon&>(*renderer);
}

}  // namespace

TEST_P(RendererConformance, InitMakesTheRendererCurrentWithAWindowOfTheGivenSize) {
    EXPECT_EQ(cRendererCommon::GetCurrent(), &Common(m_Renderer));
    std::shared_ptr<IRenderTarget> window = m_Renderer->GetRenderWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetWidth(), kWidth);
    EXPECT_EQ(window->GetHeight(), kHeight);
    EXPECT_EQ(window->GetType(), kResRenderWindow);
    EXPECT_EQ(m_Renderer->GetRenderTarget(), window);
    EXPECT_TRUE(m_Renderer->RequiresArgbOrder());
    EXPECT_FALSE(m_Renderer->LimitsVertexBufferSize());
    EXPECT_GE(m_Renderer->GetMaxTextureSize(), 1024);
}

TEST_P(RendererConformance, ASecondInitIsRefusedAndChangesNothing) {
    std::shared_ptr<IRenderTarget> window = m_Renderer->GetRenderWindow();
    EXPECT_FALSE(m_Renderer->Init(OsWinData(), 100, 100));
    EXPECT_EQ(m_Renderer->GetRenderWindow(), window);
    EXPECT_EQ(window->GetWidth(), kWidth);
    // Nor may a second renderer start while this one runs.
    std::shared_ptr<IRenderer> other = GetParam().make();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Init(OsWinData(), 100, 100));
    EXPECT_EQ(cRendererCommon::GetCurrent(), &Common(m_Renderer));
}

TEST_P(RendererConformance, SettersReturnThePreviousValueAndMarkOnlyRealChanges) {
    cRendererCommon& common = Common(m_Renderer);
    common.ClearChangeMarks();
    EXPECT_TRUE(m_Renderer->EnableAlphaBlend(true));  // the default is on
    EXPECT_FALSE(common.IsStateChanged());
    EXPECT_TRUE(m_Renderer->EnableAlphaBlend(false));
    EXPECT_TRUE(common.IsStateChanged());
    common.ClearChangeMarks();
    EXPECT_FALSE(m_Renderer->EnableAlphaBlend(false));
    EXPECT_FALSE(common.IsStateChanged());

    EXPECT_EQ(m_Renderer->SetSrcBlend(kBlendOne), kBlendSrcAlpha);
    EXPECT_EQ(m_Renderer->GetSrcBlend(), kBlendOne);
    EXPECT_EQ(m_Renderer->SetCullMode(kCullClockwise), kCullNone);
    EXPECT_EQ(m_Renderer->SetAlphaRefVal(0.5f), 0.0f);
    EXPECT_EQ(m_Renderer->SetClearColor(color{1, 0, 0, 1}), (color{0, 0, 0, 1}));
    EXPECT_EQ(m_Renderer->GetClearColor(), (color{1, 0, 0, 1}));
    EXPECT_EQ(m_Renderer->SetColorOp(1, kStageOpAdd), kStageOpModulate);
    EXPECT_EQ(m_Renderer->GetColorOp(1), kStageOpAdd);
    EXPECT_EQ(m_Renderer->SetColorArg(1, 1, kStageArgDiffuse), kStageArgCurrent);
    EXPECT_EQ(m_Renderer->GetColorArg(1, 1), kStageArgDiffuse);

    // Transforms have a mark of their own.
    common.ClearChangeMarks();
    matrix4 world;
    world.m[12] = 5;
    EXPECT_EQ(m_Renderer->SetWorldTransform(world), matrix4{});
    EXPECT_TRUE(common.AreTransformsChanged());
    EXPECT_FALSE(common.IsStateChanged());
    EXPECT_EQ(m_Renderer->GetWorldTransform(), world);

    // The viewport marks even when it stays the same; the darken factor never.
    common.ClearChangeMarks();
    m_Renderer->SetViewport(0, 0, 0, 0);
    EXPECT_TRUE(common.IsStateChanged());
    common.ClearChangeMarks();
    EXPECT_FLOAT_EQ(m_Renderer->SetDarkenFactor(0.5f), 0.9f);
    EXPECT_FALSE(common.IsStateChanged());
}

TEST_P(RendererConformance, DefaultsOfTheWantedState) {
    IRenderer& r = *m_Renderer;
    EXPECT_TRUE(r.IsAlphaBlendEnabled());
    EXPECT_FALSE(r.IsAlphaTestEnabled());
    EXPECT_FALSE(r.IsZBufferEnabled());
    EXPECT_TRUE(r.IsZWriteEnabled());
    EXPECT_FALSE(r.IsDarkenModeEnabled());
    EXPECT_EQ(r.GetSrcBlend(), kBlendSrcAlpha);
    EXPECT_EQ(r.GetDstBlend(), kBlendInvSrcAlpha);
    EXPECT_EQ(r.GetBlendOp(), kBlendOpAdd);
    EXPECT_EQ(r.GetDrawMode(), kDrawSolid);
    EXPECT_EQ(r.GetCullMode(), kCullNone);
    EXPECT_EQ(r.GetAlphaCmpFunc(), kCmpAlways);
    EXPECT_EQ(r.GetBlendColor(), (color{0, 0, 0, 0}));
    EXPECT_EQ(r.GetAmbientColor(), (color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(r.GetDarkenFactor(), 0.9f);
    EXPECT_FLOAT_EQ(r.GetAuxScale(), 1.0f);
    EXPECT_EQ(r.GetTextureStackBudget(), 0x2000000);
    EXPECT_TRUE(r.IsStageEnabled(0));
    for (uint8_t stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE(int(stage));
        EXPECT_EQ(r.IsStageEnabled(stage), stage == 0);
        EXPECT_EQ(r.GetTextureWrapU(stage), kWrapClamp);
        EXPECT_EQ(r.GetTextureWrapV(stage), kWrapClamp);
        EXPECT_EQ(r.GetColorOp(stage), kStageOpModulate);
        EXPECT_EQ(r.GetAlphaOp(stage), kStageOpModulate);
        EXPECT_EQ(r.GetColorArg(stage, 0), kStageArgTexture);
        EXPECT_EQ(r.GetColorArg(stage, 1), kStageArgCurrent);
        EXPECT_EQ(r.GetAlphaArg(stage, 0), kStageArgTexture);
        EXPECT_EQ(r.GetAlphaArg(stage, 1), kStageArgCurrent);
        EXPECT_EQ(r.GetStageConstColor(stage), (color{1, 1, 1, 1}));
        EXPECT_EQ(r.GetTexCoordsIndex(stage), 0);
    }
    // Init set the default camera: eye (0, 0, 4) looking at the origin, so
    // the view axes are x (-1, 0, 0), y (0, 1, 0), z (0, 0, -1).
    const matrix4 view = r.GetViewTransform();
    const float expected[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 4, 1};
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(view.m[i], expected[i]) << i;
}

TEST_P(RendererConformance, StageSettersRefuseBadStagesAndArgumentIndicesWithFixedAnswers) {
    IRenderer& r = *m_Renderer;
    cRendererCommon& common = Common(m_Renderer);
    common.ClearChangeMarks();
    struct Case {
        const char* what;
        std::function<int()> call;
        int expected;
    };
    const Case cases[] = {
        {"wrap U", [&] { return r.SetTextureWrapU(8, kWrapRepeat); }, 0},
        {"wrap V", [&] { return r.SetTextureWrapV(9, kWrapRepeat); }, 0},
        {"min filter", [&] { return r.SetMinFilter(8, kFilterPoint); }, 2},
        {"mag filter", [&] { return r.SetMagFilter(200, kFilterPoint); }, 2},
        {"colour arg stage", [&] { return r.SetColorArg(8, 0, 3); }, 2},
        {"colour arg index", [&] { return r.SetColorArg(0, 2, 1); }, 2},
        {"alpha arg index", [&] { return r.SetAlphaArg(0, -1, 1); }, 2},
        {"colour op", [&] { return r.SetColorOp(8, kStageOpAdd); }, 1},
        {"alpha op", [&] { return r.SetAlphaOp(8, kStageOpAdd); }, 1},
        {"enable stage", [&] { return int(r.EnableStage(8, true)); }, 0},
        {"coordinate set", [&] { return int(r.SetTexCoordsIndex(8, 3)); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_EQ(r.SetStageConstColor(8, color{0, 0, 0, 0}), color{});
    EXPECT_FALSE(common.IsStateChanged());
    // Nothing was stored: the getters of real stages keep their defaults.
    EXPECT_EQ(r.GetColorArg(0, 0), kStageArgTexture);
    EXPECT_EQ(r.GetColorArg(0, 1), kStageArgCurrent);
    EXPECT_EQ(r.GetAlphaArg(0, 1), kStageArgCurrent);
}

TEST_P(RendererConformance, AuxScaleIsClampedAndKeepsItsReciprocal) {
    const struct { float in, stored; } cases[] = {{100, 10}, {0, 0.1f}, {2, 2}, {-3, 0.1f}, {10, 10}};
    for (const auto& c : cases) {
        m_Renderer->SetAuxScale(c.in);
        EXPECT_FLOAT_EQ(m_Renderer->GetAuxScale(), c.stored) << c.in;
    }
    EXPECT_FLOAT_EQ(m_Renderer->SetAuxScale(4), 10);
}

TEST_P(RendererConformance, LeavingDarkenModeRestoresTheOrdinaryBlending) {
    IRenderer& r = *m_Renderer;
    EXPECT_FALSE(r.EnableDarkenMode(true));
    EXPECT_TRUE(r.IsDarkenModeEnabled());
    r.SetSrcBlend(kBlendZero);
    r.SetDstBlend(kBlendOne);
    r.SetClearColor(color{1, 1, 1, 1});
    r.SetBlendColor(color{0.5f, 0.5f, 0.5f, 0.5f});
    r.SetAmbientColor(color{0, 0, 0, 1});
    r.EnableLighting(true);
    EXPECT_TRUE(r.EnableDarkenMode(false));
    EXPECT_EQ(r.GetSrcBlend(), kBlendSrcAlpha);
    EXPECT_EQ(r.GetDstBlend(), kBlendInvSrcAlpha);
    EXPECT_EQ(r.GetClearColor(), (color{0, 0, 0, 1}));
    EXPECT_EQ(r.GetBlendColor(), (color{0, 0, 0, 0}));
    EXPECT_EQ(r.GetAmbientColor(), (color{1, 1, 1, 1}));
    EXPECT_FALSE(r.EnableLighting(false));  // lighting was switched off
}

TEST_P(RendererConformance, ObjectSettersCompareByPointer) {
    cRendererCommon& common = Common(m_Renderer);
    std::shared_ptr<IVertexBuffer> buffer = m_Renderer->CreateVertexBuffer(kVertexType2D, 4);
    ASSERT_TRUE(buffer);
    common.ClearChangeMarks();
    EXPECT_TRUE(m_Renderer->SetVertexBuffer(buffer));
    EXPECT_TRUE(common.IsStateChanged());
    common.ClearChangeMarks();
    m_Renderer->SetVertexBuffer(buffer);
    EXPECT_FALSE(common.IsStateChanged());
    EXPECT_EQ(common.GetBoundVertexBuffer(), buffer);
    // The renderer holds no reference of its own.
    std::weak_ptr<IVertexBuffer> watch = buffer;
    buffer.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(common.GetBoundVertexBuffer());

    const uint8_t pixels[16] = {};
    std::shared_ptr<ITexture> texture = m_Renderer->CreateTexture(STextureDesc{pixels, 16, kTexFormatArgb, 2, 2, 0});
    ASSERT_TRUE(texture);
    common.ClearChangeMarks();
    m_Renderer->SetTexture(1, texture);
    EXPECT_TRUE(common.IsStateChanged());
    EXPECT_EQ(common.GetStageTexture(1), texture.get());
    common.ClearChangeMarks();
    m_Renderer->SetTexture(1, texture);
    m_Renderer->SetTexture(8, nullptr);  // beyond the stages: ignored
    EXPECT_FALSE(common.IsStateChanged());
    EXPECT_EQ(common.GetStageTexture(8), nullptr);
    m_Renderer->SetTexture(1, nullptr);
}

TEST_P(RendererConformance, VertexDefinitionsFollowTheLayoutRule) {
    struct Case {
        int type, stride, diffuse, coords;
    };
    for (const Case& c : {Case{5, 16, 12, 0}, Case{21, 24, 12, 16}, Case{37, 32, 12, 16}, Case{1, 12, 0, 0}}) {
        SCOPED_TRACE(c.type);
        std::shared_ptr<IVertexDef> definition = m_Renderer->GetVertexDef(c.type);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->GetVertexType(), c.type);
        EXPECT_EQ(definition->GetStride(), c.stride);
        EXPECT_EQ(definition->GetOffset(kVertexDiffuse), c.diffuse);
        EXPECT_EQ(definition->GetOffset(kVertexTex1), c.coords);
        EXPECT_EQ(definition->GetOffset(kVertexPosition), 0);
        EXPECT_EQ(definition->GetOffset(3), 0);  // not a single component
        EXPECT_EQ(definition->GetType(), kResVertexDef);
        // One definition per type.
        EXPECT_EQ(m_Renderer->GetVertexDef(c.type), definition);
    }
    std::string info;
    m_Renderer->GetVertexDef(21)->AppendInfo(info);
    EXPECT_EQ(
        info,
        "VertexDef info :\nVertexType=0x00000015\nPosOffset=0\nNormalOffset=0\nDiffuseOffset=12\nCoordsOffset=16\n");
}

TEST_P(RendererConformance, VertexBuffersGiveBackWhatWasWritten) {
    std::shared_ptr<IVertexBuffer> buffer = m_Renderer->CreateVertexBuffer(kVertexType2D, 10);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->GetVertexCount(), 10);
    EXPECT_EQ(buffer->GetStride(), 24);
    EXPECT_EQ(buffer->GetOffset(kVertexTex1), 16);
    EXPECT_EQ(buffer->GetType(), kResVertexBuffer);
    EXPECT_TRUE(buffer->IsManaged());
    ASSERT_TRUE(buffer->GetVertexDef());
    EXPECT_EQ(buffer->GetVertexDef()->GetVertexType(), kVertexType2D);

    std::vector<uint8_t> vertices(3 * 24);
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = uint8_t(i * 7 + 1);
    EXPECT_TRUE(buffer->Write(7, 3, vertices.data()));
    const auto* read = static_cast<const uint8_t*>(buffer->Lock(7, 3));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::memcmp(read, vertices.data(), vertices.size()), 0);
    buffer->Unlock();
    // Ranges past the end are refused.
    EXPECT_FALSE(buffer->Write(8, 3, vertices.data()));
    EXPECT_EQ(buffer->Lock(10, 1), nullptr);
    EXPECT_EQ(buffer->Lock(-1, 1), nullptr);

    std::string info;
    buffer->AppendInfo(info);
    EXPECT_EQ(info, "VertexBuffer info :\nVertex Count=10\n");
}

TEST_P(RendererConformance, IndexBuffersRefuseTheWrongWidthAndRangesPastTheEnd) {
    std::shared_ptr<IIndexBuffer> shorts = m_Renderer->CreateIndexBuffer(100, false);
    ASSERT_TRUE(shorts);
    EXPECT_EQ(shorts->GetIndexWidth(), 2);
    EXPECT_EQ(shorts->GetIndexCount(), 100);
    EXPECT_EQ(shorts->Lock32(0, 1), nullptr);
    EXPECT_NE(shorts->Lock16(90, 10), nullptr);
    shorts->Unlock();
    EXPECT_EQ(shorts->Lock16(95, 10), nullptr);
    const uint32_t wide[2] = {1, 2};
    EXPECT_FALSE(shorts->Write32(0, 2, wide));
    const uint16_t narrow[3] = {7, 8, 9};
    EXPECT_TRUE(shorts->Write16(97, 3, narrow));
    EXPECT_FALSE(shorts->Write16(98, 3, narrow));
    const uint16_t* read = shorts->Lock16(97, 3);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(read, read + 3), (std::vector<uint16_t>{7, 8, 9}));
    shorts->Unlock();

    std::shared_ptr<IIndexBuffer> longs = m_Renderer->CreateIndexBuffer(300, true);
    ASSERT_TRUE(longs);
    EXPECT_EQ(longs->GetIndexWidth(), 4);
    EXPECT_EQ(longs->Lock16(0, 1), nullptr);
    EXPECT_FALSE(longs->Write16(0, 3, narrow));
    EXPECT_TRUE(longs->Write32(298, 2, wide));
    const uint32_t* readWide = longs->Lock32(298, 2);
    ASSERT_NE(readWide, nullptr);
    EXPECT_EQ(readWide[0], 1u);
    EXPECT_EQ(readWide[1], 2u);
    longs->Unlock();
    std::string info;
    longs->AppendInfo(info);
    EXPECT_EQ(info, "IndexBuffer info :\nIndex Count=300 Width=4\n");
}

TEST_P(RendererConformance, TexturesFromMemoryGetGeneratedNamesAndEnterTheNameMap) {
    const uint8_t pixels[4 * 4 * 4] = {};
    std::shared_ptr<ITexture> first = m_Renderer->CreateTexture(STextureDesc{pixels, 64, kTexFormatArgb, 4, 4, 0});
    std::shared_ptr<ITexture> second = m_Renderer->CreateTexture(STextureDesc{pixels, 16, kTexFormatAlpha8, 4, 4, 0});
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Generated names count up; a back end may have used some at Init.
    const std::string prefix = "##DYN##RES##";
    ASSERT_EQ(first->GetName().rfind(prefix, 0), 0u);
    ASSERT_EQ(second->GetName().rfind(prefix, 0), 0u);
    const std::string number = first->GetName().substr(prefix.size());
    EXPECT_GE(number.size(), 4u);
    EXPECT_EQ(std::stoi(second->GetName().substr(prefix.size())), std::stoi(number) + 1);
    EXPECT_EQ(first->GetWidth(), 4);
    EXPECT_EQ(first->GetHeight(), 4);
    EXPECT_EQ(second->GetFormat(), kTexFormatAlpha8);
    EXPECT_EQ(first->GetType(), kResTexture);
    EXPECT_FALSE(first->IsReusable());
    EXPECT_TRUE(first->IsArgb());
    EXPECT_EQ(m_Renderer->FindTexture(first->GetName()), first);
    EXPECT_FALSE(m_Renderer->FindTexture("##dyn##res##" + number));  // names are exact

    // Packed video texels are refused while ARGB order is required.
    EXPECT_FALSE(m_Renderer->CreateTexture(STextureDesc{pixels, 64, kTexFormatVideo, 4, 4, 0}));

    // Released textures leave the name map.
    const std::string name = first->GetName();
    first.reset();
    EXPECT_FALSE(m_Renderer->FindTexture(name));
}

TEST_P(RendererConformance, RenderTexturesHaveTheirSizeATextureAndAUniqueName) {
    std::shared_ptr<IRenderTarget> target = m_Renderer->CreateRenderTexture(64, 32, "offscreen");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetType(), kResRenderTexture);
    EXPECT_EQ(target->GetWidth(), 64);
    EXPECT_EQ(target->GetHeight(), 32);
    EXPECT_FALSE(target->IsManaged());
    std::shared_ptr<ITexture> texture = target->GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(m_Renderer->FindTexture("offscreen"), texture);
    EXPECT_FALSE(m_Renderer->CreateRenderTexture(16, 16, "offscreen"));

    EXPECT_FALSE(target->Resize(0, 10));
    EXPECT_TRUE(target->Resize(64, 32));
    EXPECT_TRUE(target->Resize(128, 16));
    EXPECT_EQ(target->GetWidth(), 128);
    EXPECT_EQ(target->GetHeight(), 16);

    std::shared_ptr<IRenderTarget> unnamed = m_Renderer->CreateRenderTexture(8, 8, "");
    ASSERT_TRUE(unnamed);
    ASSERT_TRUE(unnamed->GetTexture());
    EXPECT_EQ(unnamed->GetTexture()->GetName().rfind("##DYN##RES##", 0), 0u);
}

TEST_P(RendererConformance, SelectingNoTargetOrAnyTargetInsideAFrameSelectsTheWindow) {
    std::shared_ptr<IRenderTarget> window = m_Renderer->GetRenderWindow();
    std::shared_ptr<IRenderTarget> target = m_Renderer->CreateRenderTexture(16, 16, "target");
    ASSERT_TRUE(target);
    EXPECT_EQ(m_Renderer->SetRenderTarget(target), window);
    EXPECT_EQ(m_Renderer->GetRenderTarget(), target);
    EXPECT_EQ(m_Renderer->SetRenderTarget(nullptr), target);
    EXPECT_EQ(m_Renderer->GetRenderTarget(), window);

    ASSERT_TRUE(m_Renderer->BeginScene());
    m_Renderer->SetRenderTarget(target);
    EXPECT_EQ(m_Renderer->GetRenderTarget(), window);
    EXPECT_TRUE(m_Renderer->EndScene());
    m_Renderer->SetRenderTarget(target);
    EXPECT_EQ(m_Renderer->GetRenderTarget(), target);
    m_Renderer->SetRenderTarget(nullptr);
}

TEST_P(RendererConformance, EndingAFrameKeepsItsStatisticsAsTheLastFrames) {
    cRendererCommon& common = Common(m_Renderer);
    const int frames = common.GetFrameCounter();
    std::shared_ptr<IVertexBuffer> buffer = m_Renderer->CreateVertexBuffer(kVertexType2D, 8);
    const uint8_t pixels[64] = {};
    std::shared_ptr<ITexture> texture = m_Renderer->CreateTexture(STextureDesc{pixels, 64, kTexFormatArgb, 4, 4, 0});
    const SFrameStatistics during = common.GetCurrentFrameStatistics();

    ASSERT_TRUE(m_Renderer->BeginScene());
    EXPECT_TRUE(common.IsSceneOpen());
    m_Renderer->Clear(true, true);
    m_Renderer->SetVertexBuffer(buffer);
    m_Renderer->Render(kPrimitiveTriangleList, 0, 2);
    EXPECT_TRUE(m_Renderer->EndScene());
    EXPECT_FALSE(common.IsSceneOpen());
    EXPECT_EQ(common.GetFrameCounter(), frames + 1);

    const SFrameStatistics& last = m_Renderer->GetFrameStatistics();
    EXPECT_EQ(std::memcmp(&last.textures, &during.textures, sizeof last.textures), 0);
    EXPECT_EQ(last.textureStackBudget, 0x2000000);
    // Live counts stay in the running block; the per-frame counters restart.
    const SFrameStatistics& running = common.GetCurrentFrameStatistics();
    EXPECT_EQ(running.valid, 0);
    EXPECT_EQ(running.textures.liveCount, during.textures.liveCount);
    EXPECT_EQ(running.textures.createdThisFrame, 0);
}

TEST_P(RendererConformance, FinalizeReleasesEverythingAndClearsTheCurrentRenderer) {
    cRendererCommon& common = Common(m_Renderer);
    std::shared_ptr<IVertexBuffer> buffer = m_Renderer->CreateVertexBuffer(kVertexType2D, 8);
    std::shared_ptr<IIndexBuffer> indices = m_Renderer->CreateIndexBuffer(8, false);
    std::shared_ptr<IRenderTarget> target = m_Renderer->CreateRenderTexture(8, 8, "kept");
    ASSERT_TRUE(buffer && indices && target);
    EXPECT_GE(common.GetRegistrySize(), 3u);

    EXPECT_TRUE(m_Renderer->Finalize());
    EXPECT_EQ(cRendererCommon::GetCurrent(), nullptr);
    EXPECT_EQ(common.GetRegistrySize(), 0u);
    EXPECT_FALSE(m_Renderer->GetRenderWindow());
    EXPECT_FALSE(m_Renderer->FindTexture("kept"));
    // The objects outlive their device data.
    EXPECT_EQ(buffer->Lock(0, 1), nullptr);
    EXPECT_EQ(indices->Lock16(0, 1), nullptr);

    // The renderer can start again.
    ASSERT_TRUE(m_Renderer->Init(OsWinData(), 320, 200));
    EXPECT_EQ(m_Renderer->GetRenderWindow()->GetWidth(), 320);
}

}  // namespace renderertest

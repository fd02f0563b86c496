// The common layer's books and helpers: generated names, the texture report,
// statistics and live object counts, the renderer log, the factory and the
// camera matrices.

#include "NewRenderer/Source/Interfaces/GfxRendererTypes.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "Tests/NewRenderer/LowLevel/NullRendererScope.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/Support/LogCapture.h"

#include <cmath>

namespace renderertest {
namespace {

using namespace zk;
using TestSupport::LogCapture;

std::vector<std::string> Lines(const LogCapture& log, const char* function) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.function == function) lines.push_back(entry.message);
    return lines;
}

TEST(RendererNames, GeneratedNamesCountUpWithFourDigitsAtLeast) {
    NullRendererScope scope(false);
    EXPECT_EQ(scope.renderer->NextDynamicTextureName(), "##DYN##RES##0000");
    EXPECT_EQ(scope.renderer->NextDynamicTextureName(), "##DYN##RES##0001");
    EXPECT_EQ(scope.renderer->NextDynamicTextureName(), "##DYN##RES##0002");
    for (int i = 3; i < 10000; ++i) scope.renderer->NextDynamicTextureName();
    EXPECT_EQ(scope.renderer->NextDynamicTextureName(), "##DYN##RES##10000");
}

TEST(RendererReport, WithoutTexturesItPrintsTheHeadingsAndZeroTotals) {
    NullRendererScope scope(false);
    LogCapture log;
    scope.renderer->LogTextures();
    EXPECT_EQ(
        Lines(log, "cRendererCommon::LogTextures"),
        (std::vector<std::string>{"Loaded textures :", "   loaded dynamic textures :", "Total 0 MB for 0 textures :",
                                  "Textures on stack :", "Total 0 MB for 0 textures :"}));
}

TEST(RendererReport, ListsFileTexturesDynamicTexturesAndTheStack) {
    NullRendererScope scope(false);
    TextureFiles files;
    files.Write("big.dds", MakeDds(2048, 1024, "DXT1", Dxt1Bytes(2048, 1024)));  // 1 MB
    files.Write("gone.dds", MakeDds(512, 256, "DXT1", Dxt1Bytes(512, 256)));
    ASSERT_TRUE(files.Mount());
    std::shared_ptr<ITexture> big = scope.renderer->LoadTexture("big.dds");
    scope.renderer->LoadTexture("gone.dds").reset();
    const std::vector<uint8_t> pixels(64 * 64 * 4);
    std::shared_ptr<ITexture> dynamic =
        scope.renderer->CreateTexture(STextureDesc{pixels.data(), int32_t(pixels.size()), kTexFormatArgb, 64, 64, 0});
    ASSERT_TRUE(big && dynamic);
    LogCapture log;
    scope.renderer->LogTextures();
    EXPECT_EQ(Lines(log, "cRendererCommon::LogTextures"),
              (std::vector<std::string>{
                  "Loaded textures :", "   Name : 'big.dds' , Size : 2048x1024 , Mem = 1024 KB",
                  "   loaded dynamic textures :", "   Name : '##DYN##RES##0000' , Size : 64x64 , Mem = 16 KB",
                  "Total 1 MB for 2 textures :", "Textures on stack :",
                  "   Name : 'gone.dds' , Size : 512x256 , Mem = 64 KB", "Total 0 MB for 1 textures :"}));
}

TEST(RendererStatistics, BuffersAreAccountedByStrideAndIndexWidth) {
    NullRendererScope scope(false);
    cNullRenderer& renderer = *scope.renderer;
    std::shared_ptr<IVertexBuffer> vertices = renderer.CreateVertexBuffer(kVertexTypeMesh, 10);
    std::shared_ptr<IIndexBuffer> indices = renderer.CreateIndexBuffer(300, true);
    ASSERT_TRUE(vertices && indices);
    renderer.AccountVertexBuffer(vertices.get(), false);
    renderer.AccountIndexBuffer(indices.get(), false);
    const SFrameStatistics& running = renderer.GetCurrentFrameStatistics();
    EXPECT_EQ(running.vertexBuffers.liveCount, 1);
    EXPECT_EQ(running.vertexBuffers.liveBytes, 320);
    EXPECT_EQ(running.indexBuffers.liveCount, 1);
    EXPECT_EQ(running.indexBuffers.liveBytes, 1200);
    EXPECT_EQ(running.valid, 1);
    renderer.AccountVertexBuffer(vertices.get(), true);
    renderer.AccountIndexBuffer(indices.get(), true);
    EXPECT_EQ(running.vertexBuffers.liveBytes, 0);
    EXPECT_EQ(running.indexBuffers.liveCount, 0);

    ASSERT_TRUE(renderer.BeginScene());
    ASSERT_TRUE(renderer.EndScene());
    EXPECT_EQ(renderer.GetFrameStatistics().valid, 1);
    EXPECT_EQ(running.valid, 0);
}

TEST(RendererStatistics, ResourcesCountThemselvesWhileTheyLive) {
    NullRendererScope scope(false);
    const SLiveObjectCounts before = scope.renderer->GetLiveObjectCounts();
    {
        std::shared_ptr<IVertexBuffer> vertices = scope.renderer->CreateVertexBuffer(kVertexType2D, 4);
        std::shared_ptr<IIndexBuffer> indices = scope.renderer->CreateIndexBuffer(4, false);
        std::shared_ptr<IRenderTarget> target = scope.renderer->CreateRenderTexture(4, 4, "counted");
        const SLiveObjectCounts during = scope.renderer->GetLiveObjectCounts();
        EXPECT_EQ(during.vertexBuffers, before.vertexBuffers + 1);
        EXPECT_EQ(during.indexBuffers, before.indexBuffers + 1);
        EXPECT_EQ(during.renderTargets, before.renderTargets + 1);
        EXPECT_EQ(during.textures, before.textures + 1);
    }
    const SLiveObjectCounts after = scope.renderer->GetLiveObjectCounts();
    EXPECT_EQ(after.vertexBuffers, before.vertexBuffers);
    EXPECT_EQ(after.indexBuffers, before.indexBuffers);
    EXPECT_EQ(after.renderTargets, before.renderTargets);
    EXPECT_EQ(after.textures, before.textures);
    // Expired entries leave the registry when resources go.
    EXPECT_EQ(scope.renderer->GetRegistrySize(), 0u);
}

TEST(RendererLogging, LevelsMapToKernelKindsWithThePrefix) {
    LogCapture log;
    for (int level = 0; level <= 5; ++level) RendererLog(level, __FILE__, __LINE__, "test", "level %d", level);
    std::vector<std::pair<char, std::string>> seen;
    for (const auto& entry : log.Entries())
        if (entry.function == "test") seen.emplace_back(entry.kind, entry.message);
    EXPECT_EQ(seen, (std::vector<std::pair<char, std::string>>{{'t', "Renderer: level 0"},
                                                               {'m', "Renderer: level 1"},
                                                               {'w', "Renderer: level 2"},
                                                               {'e', "Renderer: level 3"},
                                                               {'e', "Renderer: level 4"}}));
}

TEST(RendererLogging, OutsideTextIsNeverAFormat) {
    LogCapture log;
    RendererLog(3, __FILE__, __LINE__, "test", "Error opening stream %s", "%s%n%d");
    EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{"Renderer: Error opening stream %s%n%d"}));
}

TEST(RendererLogging, TheGlErrorLevelOnlyWarns) {
    LogCapture log;
    IRenderer::SetGlErrorHandlingLevel(2);
    EXPECT_EQ(Lines(log, "IRenderer::SetGlErrorHandlingLevel"),
              (std::vector<std::string>{
                  "Zarnel is compiled without OpenGl - setting error handling level will have no effect"}));
    EXPECT_EQ(log.Messages('w').size(), 1u);
}

int g_deviceMade = 0;
std::shared_ptr<IRenderer> MakeStandInDevice() {
    ++g_deviceMade;
    return std::make_shared<cNullRenderer>();
}

TEST(RendererFactory, BackEndsAreChosenByNameAndTheDeviceOneNeedsItsModule) {
    // Without its module the device back end is not there; names are exact.
    for (const char* name : {kBackEndDeviceName, "", "Null", "NULL", "device ", "opengl", "vulkan"})
        EXPECT_FALSE(CreateLowLevelRenderer(name)) << name;
    std::shared_ptr<IRenderer> first = CreateLowLevelRenderer(kBackEndNullName);
    std::shared_ptr<IRenderer> second = CreateLowLevelRenderer(kBackEndNullName);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);  // a new back end each time
    EXPECT_EQ(first->GetBackEndType(), kBackEndNull);
    EXPECT_EQ(cRendererCommon::GetCurrent(), nullptr);  // not initialised yet

    // A module fills the device row; the null row is fixed and unknown names
    // have no row to fill.
    EXPECT_FALSE(SetBackEndMaker(kBackEndNullName, &MakeStandInDevice));
    EXPECT_FALSE(SetBackEndMaker("vulkan", &MakeStandInDevice));
    EXPECT_FALSE(CreateLowLevelRenderer("vulkan"));
    g_deviceMade = 0;
    ASSERT_TRUE(SetBackEndMaker(kBackEndDeviceName, &MakeStandInDevice));
    EXPECT_TRUE(CreateLowLevelRenderer(kBackEndDeviceName));
    EXPECT_EQ(g_deviceMade, 1);
    EXPECT_TRUE(CreateLowLevelRenderer(kBackEndNullName));
    EXPECT_EQ(g_deviceMade, 1);
    EXPECT_TRUE(SetBackEndMaker(kBackEndDeviceName, nullptr));
    EXPECT_FALSE(CreateLowLevelRenderer(kBackEndDeviceName));
    EXPECT_EQ(g_deviceMade, 1);
}

TEST(RendererTypes, EveryTypeNumberRunsOnTheBackEndOfItsRow) {
    struct Case {
        int type;
        int runsAs;
        const char* backEnd;
    };
    // The OpenGL types run on the null back end; numbers without a row (the
    // root's default 3 among them) run as Direct3D 9.
    const Case cases[] = {
        {-1, -1, kBackEndNullName},  {1, 1, kBackEndNullName},    {5, 5, kBackEndNullName},
        {0, 0, kBackEndDeviceName},  {6, 6, kBackEndDeviceName},  {7, 7, kBackEndDeviceName},
        {2, 0, kBackEndDeviceName},  {3, 0, kBackEndDeviceName},  {4, 0, kBackEndDeviceName},
        {99, 0, kBackEndDeviceName}, {-7, 0, kBackEndDeviceName},
    };
    for (const Case& c : cases) {
        const SRendererTypeRow& row = FindRendererTypeRow(c.type);
        EXPECT_EQ(row.runsAs, c.runsAs) << c.type;
        EXPECT_STREQ(row.backEnd, c.backEnd) << c.type;
    }
    // Every row's option text leads back to that row.
    for (const SRendererTypeRow& row : kRendererTypeRows) {
        const std::string option = row.option;
        EXPECT_EQ(&FindRendererTypeRow(&option), &row) << row.option;
        EXPECT_EQ(&FindRendererTypeRow(row.type), &row) << row.option;
    }
}

TEST(RendererNullBackEnd, AnswersOfTheDevicelessBackEnd) {
    NullRendererScope scope(false);
    cNullRenderer& renderer = *scope.renderer;
    std::vector<SAdapterDisplayMode> modes;
    EXPECT_TRUE(renderer.GetDisplayModes(modes));
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(renderer.GetBackEndType(), -1);
    EXPECT_TRUE(renderer.SupportsNPOT());
    EXPECT_EQ(renderer.GetMaxTextureSize(), 16384);
    EXPECT_TRUE(renderer.SupportsHardwareTnL() && renderer.SupportsColorCursor() && renderer.SupportsLowResCursor());
    EXPECT_FALSE(renderer.CaptureFrame(10, 10));
    EXPECT_FALSE(renderer.PaintCapturedFrame());
    EXPECT_FALSE(renderer.CreateShader());
    EXPECT_FALSE(renderer.IsShaderReady(0, 0));
    EXPECT_EQ(renderer.SetShaderText("blur"), "");
    EXPECT_EQ(renderer.GetShaderText(), "");

    // Resizing keeps the first window; full screen with a size resizes it.
    renderer.Resize(10, 10);
    EXPECT_EQ(renderer.GetRenderWindow()->GetWidth(), 800);
    EXPECT_FALSE(renderer.SetFullScreen(true, 1024, 768));
    EXPECT_TRUE(renderer.IsFullScreen());
    EXPECT_EQ(renderer.GetRenderWindow()->GetWidth(), 1024);
    EXPECT_EQ(renderer.GetRenderWindow()->GetHeight(), 768);
    EXPECT_TRUE(renderer.SetFullScreen(false));
    EXPECT_FALSE(renderer.IsFullScreen());
    EXPECT_FALSE(renderer.GetRenderWindow()->ReadPixels(nullptr, 0));
    EXPECT_FALSE(renderer.GetRenderWindow()->GetTexture());
    EXPECT_TRUE(renderer.CreateRenderWindow(OsWinData()));

    // Shader variables are only stored.
    std::shared_ptr<IShaderVarsSet> vars = renderer.CreateShaderVarsSet();
    EXPECT_FALSE(renderer.SetShaderVars(vars));
    EXPECT_EQ(renderer.GetShaderVars(), vars);
    vars.reset();
    EXPECT_FALSE(renderer.GetShaderVars());
}

TEST(RendererCamera, ScreenProjectionMapsPixelsToClipSpace) {
    matrix4 projection;
    ASSERT_TRUE(MakeScreenProjection(projection, 800, 600, 0, 1));
    auto transform = [&](float x, float y) {
        const float* m = projection.m;
        return std::pair<float, float>{x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]};
    };
    EXPECT_EQ(transform(0, 0), (std::pair<float, float>{-1, 1}));
    EXPECT_EQ(transform(800, 600), (std::pair<float, float>{1, -1}));
    EXPECT_EQ(transform(400, 300), (std::pair<float, float>{0, 0}));

    const matrix4 untouched = projection;
    EXPECT_FALSE(MakeScreenProjection(projection, 0, 600, 0, 1));
    EXPECT_FALSE(MakeScreenProjection(projection, 800, -1, 0, 1));
    EXPECT_EQ(projection, untouched);
}

TEST(RendererCamera, PerspectiveRefusesDegenerateFrustums) {
    matrix4 matrix;
    ASSERT_TRUE(MakePerspective(matrix, 1.5707964f, 2.0f, 1.0f, 11.0f));
    EXPECT_NEAR(matrix.m[5], 1.0f, 1e-5f);   // cot(45 degrees)
    EXPECT_NEAR(matrix.m[0], 0.5f, 1e-5f);   // divided by the aspect
    EXPECT_NEAR(matrix.m[10], 1.1f, 1e-5f);  // far / (far - near)
    EXPECT_EQ(matrix.m[11], 1.0f);
    EXPECT_NEAR(matrix.m[14], -1.1f, 1e-5f);
    const matrix4 kept = matrix;
    EXPECT_FALSE(MakePerspective(matrix, 0.0f, 1.0f, 1.0f, 10.0f));
    EXPECT_FALSE(MakePerspective(matrix, 1.0f, 1.0f, 5.0f, 5.0f));
    EXPECT_EQ(matrix, kept);
}

TEST(RendererCamera, LookAtLeavesAZeroLengthAxisAsItIs) {
    matrix4 view;
    MakeLookAt(view, vec3{1, 2, 3}, vec3{1, 2, 3}, vec3{0, 1, 0});
    for (float value : view.m) EXPECT_FALSE(std::isnan(value));
    MakeLookAt(view, vec3{0, 0, -5}, vec3{0, 0, 0}, vec3{0, 1, 0});
    EXPECT_FLOAT_EQ(view.m[0], 1);
    EXPECT_FLOAT_EQ(view.m[10], 1);
    EXPECT_FLOAT_EQ(view.m[14], 5);
}

}  // namespace
}  // namespace renderertest

// The animated mesh (textured by a movie chosen by name, following its
// frames) and the shader mesh (built and uploaded, drawn by neither back
// end), on the null back end and on the device back end over OpenGL.

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxShaderCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/NewRenderer/Facade/FacadeTestSupport.h"
#include "Tests/NewRenderer/LowLevel/TextureFiles.h"
#include "Tests/NewRenderer/Movies/MovieFixtures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace zk;
using namespace movietest;

namespace {

std::vector<YuvFrame> Frames(int count) {
    std::vector<YuvFrame> frames;
    for (int k = 0; k < count; ++k) frames.push_back(SolidFrame(32, 32, uint8_t(40 + 20 * k), 100, 150));
    return frames;
}

void BuildQuad(IGfxAnimatedCustom2D& mesh) {
    mesh.Begin(1);
    mesh.AddVertex(0.0f, 0.0f);
    mesh.AddUV(0, 0);
    mesh.AddVertex(32.0f, 0.0f);
    mesh.AddUV(1, 0);
    mesh.AddVertex(32.0f, 32.0f);
    mesh.AddUV(1, 1);
    mesh.AddVertex(0.0f, 32.0f);
    mesh.AddUV(0, 1);
    mesh.AddQuad(0, 1, 2, 3);
    mesh.End();
}

class MeshDrawables : public rendertest::RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        files.Write("clip.ogv", EncodeTheora(Frames(4), 4));
        ASSERT_TRUE(files.Mount());
    }
    renderertest::TextureFiles files;
};

class MeshWindowHost : public IHost {
public:
    explicit MeshWindowHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return 32; }
    int GetClientHeight() override { return 32; }

private:
    SDL_Window* m_Window;
};

}  // namespace

TEST_F(MeshDrawables, MovieNameMakesAnElementThatLoadsWithTheMesh) {
    auto mesh = std::dynamic_pointer_cast<CGfxAnimatedCustom2D>(m_Renderer->CreateAnimatedCustom2D());
    ASSERT_TRUE(mesh);
    // Without an element every control answers nothing.
    EXPECT_EQ(mesh->GetAnimationFrameCount(), 0);
    EXPECT_EQ(mesh->AnimationFrameToTime(5), 0.0f);
    EXPECT_FALSE(mesh->PlayAnimation(true));

    ASSERT_TRUE(mesh->SetTextureName("clip.ogv"));
    ASSERT_TRUE(mesh->GetElement());
    EXPECT_FALSE(mesh->GetElement()->AreResourcesLoaded());
    mesh->LoadResources();
    EXPECT_TRUE(mesh->GetElement()->AreResourcesLoaded());
    EXPECT_FLOAT_EQ(mesh->AnimationFrameToTime(5), 0.05f);

    ASSERT_TRUE(mesh->PlayAnimation(true));
    mesh->Update(0.5f);
    EXPECT_EQ(mesh->GetAnimationFrame(), 50);
    // A second play is refused and does not rewind.
    EXPECT_FALSE(mesh->PlayAnimation(true));
    EXPECT_EQ(mesh->GetAnimationFrame(), 50);
    EXPECT_TRUE(mesh->PauseAnimation());
    EXPECT_TRUE(mesh->IsAnimationPaused());
    EXPECT_TRUE(mesh->ResumeAnimation());
    EXPECT_TRUE(mesh->StopAnimation());
    EXPECT_FALSE(mesh->IsAnimationPlaying());

    // Unloading the mesh unloads its element; a plain image name drops it.
    mesh->UnloadResources();
    EXPECT_FALSE(mesh->GetElement()->AreResourcesLoaded());
    mesh->SetTextureName("plain.png");
    EXPECT_FALSE(mesh->GetElement());
}

TEST_F(MeshDrawables, NewElementFrameReuploadsTheMesh) {
    auto mesh = std::dynamic_pointer_cast<CGfxAnimatedCustom2D>(m_Renderer->CreateAnimatedCustom2D());
    ASSERT_TRUE(mesh);
    BuildQuad(*mesh);
    mesh->SetTextureName("clip.ogv");
    mesh->LoadResources();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    ASSERT_TRUE(mesh->PrepareRender(renderer));
    ASSERT_TRUE(mesh->GetVertexRange().HasValidVertices());
    const int uploads = mesh->GetUploadCount();
    EXPECT_GE(uploads, 1);
    // Nothing changed: no upload.
    mesh->Update(0.0f);
    mesh->PrepareRender(renderer);
    EXPECT_EQ(mesh->GetUploadCount(), uploads);
    // The element advances a frame: the next prepare uploads again.
    mesh->PlayAnimation(false);
    mesh->Update(0.5f);
    ASSERT_TRUE(mesh->GetElement()->HasFrameChanged());
    mesh->PrepareRender(renderer);
    EXPECT_EQ(mesh->GetUploadCount(), uploads + 1);
    EXPECT_TRUE(mesh->Render(renderer));
}

TEST_F(MeshDrawables, ShaderMeshBuildsAndUploadsButTheNullBackEndDrawsNothing) {
    auto mesh = std::dynamic_pointer_cast<CGfxShaderCustom2D>(m_Renderer->CreateShaderCustom2D());
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(CGfxRenderer::GetLowLevelRenderer()->RequiresArgbOrder());
    EXPECT_FALSE(mesh->GetVariableSet());
    mesh->Begin(1);
    mesh->AddColor(color{1, 0, 0, 1});
    mesh->AddColor(color{0, 1, 0, 1});
    mesh->AddColor(color{0, 0, 1, 1});
    mesh->AddVertex(5.0f, 6.0f);
    mesh->AddVertex(7.0f, 8.0f, 9.0f);
    mesh->AddTriangle(0, 1, 2);
    mesh->End();
    ASSERT_EQ(mesh->GetVertexCount(), 3u);
    ASSERT_EQ(mesh->GetVertexBytes().size(), 3u * 32u);
    float third[3];
    std::memcpy(third, mesh->GetVertexBytes().data() + 64, sizeof third);
    EXPECT_EQ(third[0], 0.0f);
    EXPECT_EQ(third[1], 0.0f);
    uint32_t blue = 0;
    std::memcpy(&blue, mesh->GetVertexBytes().data() + 64 + 12, 4);
    EXPECT_EQ(blue, 0xFF0000FFu);
    float second[3];
    std::memcpy(second, mesh->GetVertexBytes().data() + 32, sizeof second);
    EXPECT_EQ(second[2], 9.0f);

    EXPECT_FALSE(mesh->SetTextureName(4, "x.png"));
    EXPECT_EQ(mesh->GetTextureName(4), "");
    EXPECT_TRUE(mesh->SetTextureName(1, "y.png"));
    EXPECT_EQ(mesh->GetTextureName(1), "y.png");
    mesh->SetTextureRepeat(2, true);
    EXPECT_TRUE(mesh->GetTextureRepeat(2));
    EXPECT_FALSE(mesh->GetTextureRepeat(7));
    // Variables go nowhere without a set, silently.
    const float value = 1.0f;
    mesh->SetShaderValue1("Scale", &value);

    mesh->LoadResources();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    ASSERT_TRUE(mesh->PrepareRender(renderer));
    EXPECT_TRUE(mesh->GetVertexRange().HasValidVertices());
    EXPECT_TRUE(mesh->GetIndexRange().HasValidIndices());
    EXPECT_FALSE(mesh->IsDirty());
    EXPECT_FALSE(mesh->Render(renderer));
    EXPECT_FALSE(mesh->GetVariableSet());
}

TEST(MeshDrawablesDevice, ShaderMeshDrawsNothingAndAnimatedMeshShowsTheMovie) {
    SDL_Window* window = SDL_CreateWindow("meshes", 0, 0, 32, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    {
        MeshWindowHost host(window);
        SRendererSetup setup;
        setup.host = &host;
        setup.type = kRendererDirectX9;
        auto renderer = std::dynamic_pointer_cast<CGfxRenderer>(CGfxRenderer::Create(setup));
        ASSERT_TRUE(renderer);
        IRenderer* device = CGfxRenderer::GetLowLevelRenderer();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetBackEndType(), kBackEndDevice);
        EXPECT_TRUE(device->RequiresArgbOrder());

        auto shader = std::dynamic_pointer_cast<CGfxShaderCustom2D>(renderer->CreateShaderCustom2D());
        ASSERT_TRUE(shader);
        shader->Begin(1);
        for (int i = 0; i < 4; ++i) shader->AddVertex(float(i % 2) * 10.0f, float(i / 2) * 10.0f);
        shader->AddQuad(0, 1, 3, 2);
        shader->End();
        shader->LoadResources();
        ASSERT_TRUE(shader->PrepareRender(device));
        EXPECT_TRUE(shader->GetVertexRange().HasValidVertices());
        EXPECT_FALSE(shader->Render(device));
        EXPECT_FALSE(shader->GetVariableSet());

        renderertest::TextureFiles files;
        files.Write("clip.ogv", EncodeTheora(Frames(4), 4));
        ASSERT_TRUE(files.Mount());
        auto mesh = std::dynamic_pointer_cast<CGfxAnimatedCustom2D>(renderer->CreateAnimatedCustom2D());
        ASSERT_TRUE(mesh);
        BuildQuad(*mesh);
        mesh->SetTextureName("clip.ogv");
        mesh->LoadResources();
        ASSERT_TRUE(mesh->PrepareRender(device));
        std::shared_ptr<ITexture> texture = mesh->GetElement()->GetFrameTexture();
        ASSERT_TRUE(texture);
        EXPECT_TRUE(mesh->Render(device));
        mesh->UnloadResources();
        shader->UnloadResources();
        mesh.reset();
        shader.reset();
        renderer->Finalize();
    }
    SDL_DestroyWindow(window);
}

// The player presentation's pictures drawn by the engine's renderer on the
// device back end (real OpenGL in a hidden window): an uploaded picture
// shows on a panel, survives a device loss scripted through the graphics
// layer's fault plan (its texture is in the managed pool), and is uploaded
// again after the back end is rebuilt, which releases every texture.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/UserPresentation/PlayerPresentation.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Core/GameObjects/UserPresentation/TestPictures.h"
#include "Tests/Support/Core/FolderFileSystem.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/TempFolder.h"
#include "platform/gfx9/FaultPlan.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace presentationgltest {
namespace {

using namespace zk;

constexpr int kSide = 64;
constexpr const char* kPicture = "player_gl";

// The scene covers the window; its opaque panel "Picture" fills it, and the
// presentation "Player" sits beside it.
void BuildPictureScene(CHierarchy& map, const HierarchyObjectPtr& scene) {
    auto held = std::dynamic_pointer_cast<CBaseScene2D>(scene);
    auto panel = std::dynamic_pointer_cast<CPanel>(map.CreateObject("CPanel", "Picture", scene));
    auto player = map.CreateObject("CXlivePlayerPresentation", "Player", scene);
    ASSERT_TRUE(held && panel && player);
    held->SetSceneSize(vec2{float(kSide), float(kSide)});
    panel->SetWidth(float(kSide));
    panel->SetHeight(float(kSide));
    panel->SetAlphaMode(kAlphaOpaque);
}

template <class T>
std::shared_ptr<T> Named(CHierarchy& map, const std::string& name) {
    CHierarchyObject* found = CHierarchyObject::From(ZarnelTest::FindDescendant(map.GetRoot(), name));
    return found ? rtti_pointer_cast<T>(found->GetSelf()) : nullptr;
}

// Red on the left half and blue on the right, as the picture was made
// (the read-back words are 0xAARRGGBB).
void ExpectPictureShown(const std::vector<uint32_t>& pixels) {
    ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
    for (const int x : {8, 24, 40, 56}) {
        SCOPED_TRACE(x);
        const uint32_t pixel = pixels[size_t(kSide / 2) * kSide + size_t(x)];
        const int red = int(pixel >> 16 & 255), blue = int(pixel & 255);
        EXPECT_EQ(red > 200, x < kSide / 2) << std::hex << pixel;
        EXPECT_EQ(blue > 200, x >= kSide / 2) << std::hex << pixel;
    }
}

TEST(PlayerPresentationGl, APictureShowsSurvivesADeviceLossAndComesBackAfterARebuild) {
    ZarnelTest::TempFolder folder{"zarnel-player-presentation-gl"};
    ASSERT_TRUE(folder.Made());
    const std::shared_ptr<CFileSystem> files = ZarnelTest::FolderFileSystem(folder.Root());
    ASSERT_TRUE(files);
    auto plan = std::make_shared<plat::gfx9::FaultPlan>();
    plat::gfx9::SetFaultPlan(plan);
    SDL_Window* window = SDL_CreateWindow("presentation", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    {
        ZarnelTest::CEngineRendererScope renderer(files,
                                                  ZarnelTest::CEngineRendererScope::SWindow{window, kSide, kSide});
        ASSERT_TRUE(renderer.IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);
        ASSERT_TRUE(ZarnelTest::SaveBuiltScene(folder.Root(), "picture", &BuildPictureScene, false));
        std::shared_ptr<CHierarchy> map = ZarnelTest::MakeHierarchy("picture");
        ASSERT_TRUE(
            ZarnelTest::LoadBuiltScene(*map, folder.Root(), "picture", ZarnelTest::EStoredForm::kMapFile));
        auto player = Named<CXlivePlayerPresentation>(*map, "Player");
        auto panel = Named<CPanel>(*map, "Picture");
        ASSERT_TRUE(player && panel);

        zk::TestSupport::LogCapture log;
        const std::string uploaded = std::string("PlayerPresentation: Texture \"") + kPicture + "\" uploaded.";
        auto picture = CXlivePlayerPresentation::MakePictureEntry(
            kPicture, kSide, kSide, presentationtest::Compress(presentationtest::SplitPicture(kSide, kSide)));
        player->PresentPicture(picture);
        ZarnelTest::RenderAndReadBack(*map, kSide, kSide);
        ASSERT_TRUE(picture->texture);
        EXPECT_EQ(log.Count(uploaded), 1u);
        panel->SetTextureName(kPicture);
        map->LoadResources();
        ExpectPictureShown(ZarnelTest::RenderAndReadBack(*map, kSide, kSide));

        // Lost for a frame, then reset: the managed texture is kept.
        plan->cooperativeLevels.push_back(plat::gfx9::Result::DeviceLost);
        ZarnelTest::RenderAndReadBack(*map, kSide, kSide);
        ExpectPictureShown(ZarnelTest::RenderAndReadBack(*map, kSide, kSide));
        EXPECT_TRUE(log.Has('t', "Renderer: Device is lost") || log.Contains("Device is lost"));
        EXPECT_TRUE(picture->texture->IsLoaded());
        EXPECT_EQ(log.Count(uploaded), 1u) << "nothing to upload again";

        // A rebuilt back end releases every texture: the presentation sees
        // its picture damaged and uploads it again.
        ASSERT_TRUE(GetRenderer()->RequestAutoReset());
        ZarnelTest::RenderAndReadBack(*map, kSide, kSide);
        EXPECT_FALSE(picture->texture->IsLoaded());
        ExpectPictureShown(ZarnelTest::RenderAndReadBack(*map, kSide, kSide));
        EXPECT_TRUE(log.Has('m', std::string("PlayerPresentation: Releasing damaged \"") + kPicture + "\" texture."));
        EXPECT_EQ(log.Count(uploaded), 2u);
        ASSERT_TRUE(picture->texture);
        EXPECT_TRUE(picture->texture->IsLoaded());
        // (The renderer's read-back logs its own surface lines as errors.)
        for (const std::string& line : log.Messages('e')) EXPECT_EQ(line.rfind("PlayerPresentation:", 0), std::string::npos) << line;

        player.reset();
        panel.reset();
        map->Finalize();
    }
    plat::gfx9::SetFaultPlan(nullptr);
    SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace presentationgltest

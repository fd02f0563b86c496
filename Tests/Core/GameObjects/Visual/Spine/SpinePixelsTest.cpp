// A region skeleton drawn by the engine's renderer on the device back end
// (real OpenGL through Mesa in a hidden window) and read back: one slot with
// a 100 x 200 region whose atlas page is red on its left half and green on
// its right lands as a 100 x 200 rectangle, red on the left and green on the
// right, around the object's position.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Spine/SpineObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace spinepixeltest {
namespace {

using namespace zk;

constexpr int kSPWindowWidth = 400, kSPWindowHeight = 400;
constexpr float kSPObjectX = 200.0f, kSPObjectY = 200.0f;

// A 32 x 32 page: red on the left half, green on the right.
std::vector<uint8_t> SPPagePng() {
    std::vector<uint8_t> rgba, png;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            rgba.insert(rgba.end(), x < 16 ? std::initializer_list<uint8_t>{255, 0, 0, 255}
                                           : std::initializer_list<uint8_t>{0, 255, 0, 255});
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 32, 32, 4, rgba.data(), 32 * 4);
    return png;
}

std::vector<uint8_t> SPSkeleton() {
    SkelTest::SSkelFile file;
    file.m_Bones = {{.m_Name = "root"}};
    file.m_Slots = {{.m_Name = "plain", .m_Bone = 0, .m_Attachment = "page", .m_Blend = 0}};
    SkelTest::SSkelAttachment page{.m_Entry = "page", .m_Width = 100.0f, .m_Height = 200.0f};
    file.m_DefaultSkin.m_Slots = {{0, {page}}};
    return SkelTest::WriteSkel(file);
}

struct SPBox {
    int count = 0;
    int left = kSPWindowWidth, right = -1, top = kSPWindowHeight, bottom = -1;
    void Add(int x, int y) {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

class SPPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("page.png", SPPagePng());
        const std::string atlas = SkelTest::AtlasText("page.png", 32, 32, SkelTest::AtlasRegion("page", 0, 0, 32, 32));
        folder.Write("hero.atlas", std::vector<uint8_t>(atlas.begin(), atlas.end()));
        folder.Write("hero.skel", SPSkeleton());
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        auto files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        // The skeleton and its atlas are read through the engine's files.
        SetDataServices(config, files);
        window =
            SDL_CreateWindow("spine", 0, 0, kSPWindowWidth, kSPWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kSPWindowWidth, kSPWindowHeight});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        map = ZarnelTest::MakeHierarchy("Spine");
        HierarchyObjectPtr scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        ASSERT_TRUE(scene);
        HierarchyObjectPtr instance = map->CreateObject("CSpineInstance", "skeleton", scene);
        ASSERT_TRUE(instance);
        SetField(*CHierarchyObject::From(instance), "Skeleton", "hero.skel");
        SetField(*CHierarchyObject::From(instance), "Atlas", "hero.atlas");
        SetField(*CHierarchyObject::From(instance), "HD", "false");  // lengths as written
        CHierarchyObject* made = CHierarchyObject::From(map->CreateObject("CSpineObject", "Hero", scene));
        spine = made ? rtti_pointer_cast<CSpineObject>(made->GetSelf()) : nullptr;
        ASSERT_TRUE(spine);
        SetField(*spine, "Spine Instance", MORL_GUID::ToString(*CHierarchyObject::From(instance)->GetGuid()));
        map->LoadResources();
        spine->SetPosition(vec2{kSPObjectX, kSPObjectY});
        map->Update(0.016f);
    }
    void TearDown() override {
        spine.reset();
        if (map) map->Finalize();
        map.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SetDataServices(nullptr, nullptr);
    }
    static void SetField(CHierarchyObject& object, const std::string& name, const std::string& text) {
        FieldPtr field = object.GetClassTypeInfo()->FindField(name);
        ASSERT_TRUE(field) << name;
        ASSERT_TRUE(field->FromString(&object, text, 0)) << name << " = " << text;
        object.OnPropertyChange(field);
    }

    ZarnelTest::TempFolder folder{"zarnel-spine-pixels"};
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CSpineObject> spine;
};

TEST_F(SPPixels, TheRegionsTexelsLandAtItsPixels) {
    std::vector<uint32_t> pixels = ZarnelTest::RenderAndReadBack(*map, kSPWindowWidth, kSPWindowHeight);
    ASSERT_EQ(pixels.size(), size_t(kSPWindowWidth) * kSPWindowHeight) << "the frame was not drawn or read back";
    SPBox red, green;
    for (int y = 0; y < kSPWindowHeight; ++y)
        for (int x = 0; x < kSPWindowWidth; ++x) {
            const uint32_t argb = pixels[size_t(y) * kSPWindowWidth + size_t(x)];
            const int r = int(argb >> 16 & 255), g = int(argb >> 8 & 255), b = int(argb & 255);
            if (r > 200 && g < 60 && b < 60) red.Add(x, y);
            if (g > 200 && r < 60 && b < 60) green.Add(x, y);
        }
    ASSERT_GT(red.count, 0) << "no red texel was drawn";
    ASSERT_GT(green.count, 0) << "no green texel was drawn";
    // Together a 100 x 200 rectangle, split down the middle.
    const int left = std::min(red.left, green.left), right = std::max(red.right, green.right);
    const int top = std::min(red.top, green.top), bottom = std::max(red.bottom, green.bottom);
    EXPECT_NEAR(right - left + 1, 100, 3);
    EXPECT_NEAR(bottom - top + 1, 200, 3);
    EXPECT_NEAR(red.count + green.count, 100 * 200, 100 * 200 / 20);
    EXPECT_LT(red.right, green.left + 2) << "the page's left half is the region's left half";
    EXPECT_NEAR(red.right - red.left + 1, 50, 3);
    // Around the object's position: the region is centred on its bone.
    EXPECT_NEAR((left + right) / 2.0, kSPObjectX, 60.0);
    EXPECT_NEAR((top + bottom) / 2.0, kSPObjectY, 110.0);
}

}  // namespace
}  // namespace spinepixeltest

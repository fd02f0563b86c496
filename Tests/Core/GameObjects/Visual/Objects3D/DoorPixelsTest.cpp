// The door drawn by the engine's renderer on the device back end (real
// OpenGL through Mesa in a hidden window) and read back: with the new door's
// camera the textured leaf lies inside the object's rectangle, around its
// middle, and turning the leaf on its hinge moves it.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Visual/3DDoorObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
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

namespace doorpixeltest {
namespace {

using namespace zk;

constexpr int kDPWindowWidth = 480, kDPWindowHeight = 640;
// The door object's rectangle on the window.
constexpr int kDPLeft = 40, kDPTop = 20, kDPWidth = 400, kDPHeight = 600;

std::vector<uint8_t> DPRedPng() {
    std::vector<uint8_t> rgba, png;
    for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, 16, 16, 4, rgba.data(), 16 * 4);
    return png;
}

// Where the leaf's red pixels lie on the window.
struct DPLeaf {
    int count = 0;
    int left = kDPWindowWidth, right = -1, top = kDPWindowHeight, bottom = -1;
    double centreX = 0.0, centreY = 0.0;
};

DPLeaf DPFindLeaf(const std::vector<uint32_t>& pixels) {
    DPLeaf leaf;
    for (int y = 0; y < kDPWindowHeight; ++y)
        for (int x = 0; x < kDPWindowWidth; ++x) {
            const uint32_t argb = pixels[size_t(y) * kDPWindowWidth + size_t(x)];
            if ((argb >> 16 & 255) < 200 || (argb >> 8 & 255) > 50 || (argb & 255) > 50) continue;
            ++leaf.count;
            leaf.left = std::min(leaf.left, x);
            leaf.right = std::max(leaf.right, x);
            leaf.top = std::min(leaf.top, y);
            leaf.bottom = std::max(leaf.bottom, y);
            leaf.centreX += x;
            leaf.centreY += y;
        }
    if (leaf.count) {
        leaf.centreX /= leaf.count;
        leaf.centreY /= leaf.count;
    }
    return leaf;
}

class DPPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Made());
        folder.Write("door.png", DPRedPng());
        auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        auto files = std::make_shared<CFileSystem>(config);
        ASSERT_TRUE(files->Initialize(false, false));
        window = SDL_CreateWindow("door", 0, 0, kDPWindowWidth, kDPWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(
            files, ZarnelTest::CEngineRendererScope::SWindow{window, kDPWindowWidth, kDPWindowHeight});
        ASSERT_TRUE(renderer->IsCreated());
        ASSERT_EQ(CGfxRenderer::GetLowLevelRenderer()->GetBackEndType(), kBackEndDevice);

        map = ZarnelTest::MakeHierarchy("Doors");
        HierarchyObjectPtr scene = map->CreateObject("CBaseScene2D", "Scene", nullptr);
        ASSERT_TRUE(scene);
        CHierarchyObject* made = CHierarchyObject::From(map->CreateObject("C3DDoorObject", "Door", scene));
        door = made ? rtti_pointer_cast<C3DDoorObject>(made->GetSelf()) : nullptr;
        ASSERT_TRUE(door);
        door->SetPosition(vec2{float(kDPLeft), float(kDPTop)});
        door->SetWidth(float(kDPWidth));
        door->SetHeight(float(kDPHeight));
        SetField("Rendering.Texture Name", "door.png");
        map->LoadResources();
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        door.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
    void SetField(const std::string& name, const std::string& text) {
        FieldPtr field = door->GetClassTypeInfo()->FindField(name);
        ASSERT_TRUE(field) << name;
        ASSERT_TRUE(field->FromString(door.get(), text, 0));
        door->OnPropertyChange(field);
    }
    DPLeaf Frame() {
        std::vector<uint32_t> pixels = ZarnelTest::RenderAndReadBack(*map, kDPWindowWidth, kDPWindowHeight);
        EXPECT_EQ(pixels.size(), size_t(kDPWindowWidth) * kDPWindowHeight) << "the frame was not drawn or read back";
        pixels.resize(size_t(kDPWindowWidth) * kDPWindowHeight);
        return DPFindLeaf(pixels);
    }

    ZarnelTest::TempFolder folder{"zarnel-door-pixels"};
    SDL_Window* window = nullptr;
    std::unique_ptr<ZarnelTest::CEngineRendererScope> renderer;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<C3DDoorObject> door;
};

TEST_F(DPPixels, TheLeafLiesInsideTheObjectNearItsMiddle) {
    const DPLeaf leaf = Frame();
    ASSERT_GT(leaf.count, 10000) << "the leaf covers a good part of the object";
    EXPECT_GE(leaf.left, kDPLeft);
    EXPECT_LE(leaf.right, kDPLeft + kDPWidth);
    EXPECT_GE(leaf.top, kDPTop);
    EXPECT_LE(leaf.bottom, kDPTop + kDPHeight);
    EXPECT_NEAR(leaf.centreX, kDPLeft + kDPWidth / 2.0, kDPWidth * 0.15);
    EXPECT_NEAR(leaf.centreY, kDPTop + kDPHeight / 2.0, kDPHeight * 0.15);
    EXPECT_LT(leaf.bottom - leaf.top, kDPHeight) << "the perspective leaves room above and below";

    // Fully open (120 degrees on the right edge) the free edge swings past
    // the hinge towards the viewer: the whole leaf now lies right of where
    // the closed leaf's left edge was.
    SetField("Door.Open Percentage", "100");
    const DPLeaf open = Frame();
    ASSERT_GT(open.count, 1000);
    EXPECT_GT(open.centreX, leaf.centreX + 50);
    EXPECT_GT(open.left, leaf.left + 100);
}

}  // namespace
}  // namespace doorpixeltest

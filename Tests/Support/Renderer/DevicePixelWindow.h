#pragma once
// A hidden window that the engine's renderer draws into on the device back
// end (real OpenGL through Mesa), with the engine's file system over a
// temporary folder: the set-up of the pixel tests of game objects. A test
// writes its pictures into Folder(), opens the window, loads its map from
// the folder and reads frames back with Frame(). The window outlives what
// it drew: declare it before the maps of the test.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"
#include "Tests/Support/StbReference.h"
#include "Tests/Support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {

struct SPixelRgb {
    int r, g, b;
};

inline SPixelRgb PixelRgb(uint32_t argb) { return {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}; }

// The sum of the channel differences.
inline int PixelDistance(const SPixelRgb& a, const SPixelRgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A square PNG of one opaque colour.
inline std::vector<uint8_t> SolidColourPng(int size, const SPixelRgb& colour) {
    std::vector<uint8_t> rgba, png;
    for (int i = 0; i < size * size; ++i)
        rgba.insert(rgba.end(), {uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), 255});
    stbi_write_png_to_func(AppendEncodedBytes, &png, size, size, 4, rgba.data(), size * 4);
    return png;
}

class CDevicePixelWindow {
public:
    CDevicePixelWindow(const char* folderName, int width, int height)
        : m_Folder(folderName), m_Width(width), m_Height(height) {}
    ~CDevicePixelWindow() {
        m_Renderer.reset();
        if (m_Window) SDL_DestroyWindow(m_Window);
    }
    CDevicePixelWindow(const CDevicePixelWindow&) = delete;
    CDevicePixelWindow& operator=(const CDevicePixelWindow&) = delete;

    TempFolder& Folder() { return m_Folder; }
    const std::shared_ptr<zk::CFileSystem>& Files() const { return m_Files; }

    // The file system over the folder, the window and the renderer on the
    // device back end.
    ::testing::AssertionResult Open() {
        if (!m_Folder.Made()) return ::testing::AssertionFailure() << "no temporary folder";
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<zk::CFileSystem>(config);
        if (!m_Files->Initialize(false, false)) return ::testing::AssertionFailure() << "no file system";
        m_Window = SDL_CreateWindow("pixels", 0, 0, m_Width, m_Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!m_Window) return ::testing::AssertionFailure() << "no window: " << SDL_GetError();
        m_Renderer =
            std::make_unique<CEngineRendererScope>(m_Files, CEngineRendererScope::SWindow{m_Window, m_Width, m_Height});
        if (!m_Renderer->IsCreated()) return ::testing::AssertionFailure() << "no renderer";
        if (zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType() != zk::kBackEndDevice)
            return ::testing::AssertionFailure() << "not the device back end";
        return ::testing::AssertionSuccess();
    }

    // One frame of the map drawn and read back, every pixel of the window.
    std::vector<uint32_t> Frame(zk::CHierarchy& map) {
        std::vector<uint32_t> pixels = RenderAndReadBack(map, m_Width, m_Height);
        EXPECT_EQ(pixels.size(), size_t(m_Width) * size_t(m_Height)) << "the frame was not drawn or read back";
        pixels.resize(size_t(m_Width) * size_t(m_Height));
        return pixels;
    }
    // The pixel at (x, y) of a frame; black outside the window.
    SPixelRgb At(const std::vector<uint32_t>& frame, int x, int y) const {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0};
        return PixelRgb(frame[size_t(y) * size_t(m_Width) + size_t(x)]);
    }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

private:
    TempFolder m_Folder;
    int m_Width;
    int m_Height;
    std::shared_ptr<zk::CFileSystem> m_Files;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<CEngineRendererScope> m_Renderer;
};

}  // namespace ZarnelTest

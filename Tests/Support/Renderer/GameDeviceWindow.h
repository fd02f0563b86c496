#pragma once
// A hidden window that the engine's renderer draws a played game into on the
// device back end (real OpenGL through Mesa): the renderer the game's world
// made is let go, and the device one reads the game's files and makes its
// fonts from the engine root's definitions. The game's project goes before
// the window does (what the project drew belongs to the renderer). Also the
// choice a played game's tests make between that window and the null
// renderer over the game's files.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/Renderer/EngineRendererScope.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ZarnelTest {

class CGameDeviceWindow {
public:
    CGameDeviceWindow(const char* title, int width, int height) : m_Title(title), m_Width(width), m_Height(height) {}
    ~CGameDeviceWindow() {
        m_Renderer.reset();
        if (m_Window) SDL_DestroyWindow(m_Window);
    }
    CGameDeviceWindow(const CGameDeviceWindow&) = delete;
    CGameDeviceWindow& operator=(const CGameDeviceWindow&) = delete;

    // The window and, in place of the engine's renderer, the device one
    // over the files.
    ::testing::AssertionResult Open(const std::shared_ptr<zk::IFileSystem>& files) {
        m_Window = SDL_CreateWindow(m_Title, 0, 0, m_Width, m_Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!m_Window) return ::testing::AssertionFailure() << "no window: " << SDL_GetError();
        zk::ReleaseRenderer();
        m_Renderer = std::make_unique<CEngineRendererScope>(
            files, CEngineRendererScope::SWindow{m_Window, m_Width, m_Height}, zk::CMorl::Instance());
        if (!m_Renderer->IsCreated() || zk::CGfxRenderer::GetLowLevelRenderer()->GetBackEndType() != zk::kBackEndDevice)
            return ::testing::AssertionFailure() << "no renderer on the device back end";
        return ::testing::AssertionSuccess();
    }

    // One frame of the map drawn and read back; empty before the renderer.
    std::vector<uint32_t> Frame(zk::CHierarchy& map) {
        return m_Renderer ? RenderAndReadBack(map, m_Width, m_Height) : std::vector<uint32_t>{};
    }

private:
    const char* m_Title;
    int m_Width;
    int m_Height;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<CEngineRendererScope> m_Renderer;
};

// The renderer a played game is drawn with: with device, a hidden window of
// the title and size, made into window, on the device back end over the
// game's files; else the null renderer over them that useFileRenderer(width,
// height) makes (the game's own UseFileRenderer).
template <class FileRenderer>
::testing::AssertionResult UseGameRenderer(bool device, std::unique_ptr<CGameDeviceWindow>& window, const char* title,
                                           int width, int height, const std::shared_ptr<zk::IFileSystem>& files,
                                           FileRenderer useFileRenderer) {
    if (!device) {
        if (useFileRenderer(width, height)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no renderer";
    }
    window = std::make_unique<CGameDeviceWindow>(title, width, height);
    return window->Open(files);
}

// One frame of the map drawn into the window and read back; empty without
// the window or the map.
inline std::vector<uint32_t> GameFrame(const std::unique_ptr<CGameDeviceWindow>& window,
                                       const std::shared_ptr<zk::CHierarchy>& map) {
    if (!window || !map) return {};
    return window->Frame(*map);
}

}  // namespace ZarnelTest

#pragma once
// Makes a renderer the engine's (GetRenderer) for the scope's lifetime,
// through the seam the engine root uses at start-up: the real facade over the
// null back end, or over the device back end when a window is given. Images
// read their files from the given file system. RenderAndReadBack draws one
// frame and reads it back, for pixel checks on the device back end.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZarnelTest {

// The window the device back end draws into; none for the null back end.
struct SRendererWindow {
    void* handle = nullptr;
    int width = 0;
    int height = 0;
};

class CEngineRendererScope {
public:
    using SWindow = SRendererWindow;

    // With a root, fonts are made from the root's font definitions.
    explicit CEngineRendererScope(std::shared_ptr<zk::IFileSystem> files = nullptr, SWindow window = SWindow{},
                                  zk::IMorl* root = nullptr)
        : m_Previous(zk::GetRendererFactory()), m_Host(window) {
        Files() = std::move(files);
        UseDevice() = window.handle != nullptr;
        zk::SetRendererFactory(&Create);
        m_Created = zk::CreateRenderer(&m_Host, root);
    }
    ~CEngineRendererScope() {
        zk::ReleaseRenderer();
        zk::SetRendererFactory(m_Previous);
        Files().reset();
    }
    CEngineRendererScope(const CEngineRendererScope&) = delete;
    CEngineRendererScope& operator=(const CEngineRendererScope&) = delete;

    bool IsCreated() const { return m_Created; }

private:
    class CWindowHost : public zk::IHost {
    public:
        explicit CWindowHost(SWindow window) : m_Window(window) {}
        void* GetWindowHandle() override { return m_Window.handle; }
        int GetClientWidth() override { return m_Window.handle ? m_Window.width : 1024; }
        int GetClientHeight() override { return m_Window.handle ? m_Window.height : 768; }

    private:
        SWindow m_Window;
    };

    static std::shared_ptr<zk::IFileSystem>& Files() {
        static std::shared_ptr<zk::IFileSystem> files;
        return files;
    }
    static bool& UseDevice() {
        static bool device = false;
        return device;
    }
    static std::shared_ptr<zk::IGfxRenderer> Create(const zk::SRendererSetup& setup) {
        zk::SRendererSetup own = setup;
        own.type = UseDevice() ? zk::kRendererDirectX9 : zk::kRendererNull;
        own.backEnd.clear();
        if (Files()) {
            std::weak_ptr<zk::IFileSystem> files = Files();
            own.files = std::make_shared<zk::CRendererFileSource>([files] { return files.lock(); });
        }
        return zk::CGfxRenderer::Create(own);
    }

    zk::RendererCreateFunction m_Previous;
    CWindowHost m_Host;
    bool m_Created = false;
};

// One frame of the hierarchy drawn by the engine's renderer and read back
// from a window of the given size (rows top first, one word a pixel).
inline std::vector<uint32_t> RenderAndReadBack(zk::CHierarchy& map, int width, int height) {
    std::shared_ptr<zk::IGfxRenderer> facade = zk::GetRenderer();
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    if (!facade) return pixels;
    facade->SetOrderNumber(1);
    map.PreRender();
    if (!facade->Render()) return {};
    if (!zk::CGfxRenderer::GetLowLevelRenderer()->GetRenderWindow()->ReadPixels(pixels.data(),
                                                                                int32_t(pixels.size() * 4)))
        return {};
    return pixels;
}

}  // namespace ZarnelTest

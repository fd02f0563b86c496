// The render window holder: a renderer window initialised for a platform
// window value, kept only when it came out with a device output.

#include "Core/Source/Objects/RenderWindow.h"

#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

bool CRenderWindow::Initialize(uintptr_t windowValue) {
    IMorl* root = GetEngineRoot();
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    if (!renderer) return false;
    std::shared_ptr<IGfxRenderWindow> window = renderer->CreateRenderWindow();
    // The renderer window answers true even when the device made no output
    // for the value (it then draws nowhere); such a window is not kept.
    if (!window || !window->SetWindowHandle(windowValue) || !window->IsCreated()) return false;
    m_Window = std::move(window);
    return true;
}

}  // namespace zk

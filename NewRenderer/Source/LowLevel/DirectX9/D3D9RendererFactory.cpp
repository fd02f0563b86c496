// The device back end joins the renderer factory when its module is linked:
// the "device" row then makes a cD3D9Renderer, or nothing when the graphics
// runtime cannot be loaded (the front end then starts the null back end).

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Renderer.h"

#include "platform/gfx9/Runtime.h"

namespace zk {

std::shared_ptr<IRenderer> CreateD3D9Renderer() {
    plat::gfx9::Runtime* module = plat::gfx9::Runtime::Load();
    if (!module) return nullptr;
    return std::make_shared<cD3D9Renderer>(module);
}

namespace {
[[maybe_unused]] const bool g_registered = SetBackEndMaker(kBackEndDeviceName, &CreateD3D9Renderer);
}  // namespace

}  // namespace zk

#include "Core/Source/RendererFactory.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {
namespace {

RendererCreateFunction g_factory = nullptr;

}  // namespace

void SetRendererFactory(RendererCreateFunction function) { g_factory = function; }
RendererCreateFunction GetRendererFactory() { return g_factory; }

int RendererTypeFromOption(const std::string* option) {
    static const std::pair<const char*, int> kTypes[] = {
        {"Direct3D11", 7}, {"Direct3D10", 6}, {"Direct3D9", 0}, {"Direct3D8", 2},
        {"OpenGL", 1},     {"OpenGLSL", 5},   {"Null", -1},
    };
    if (option)
        for (const auto& [name, type] : kTypes)
            if (*option == name) return type;
    return 3;
}

bool CreateRenderer(IHost* host, IMorl* root) {
    std::string option;
    std::shared_ptr<IConfig> config = GetConfig();
    const bool present = config && config->GetString("RendererType", option);
    const int type = RendererTypeFromOption(present ? &option : nullptr);
    if (!g_factory) {
        LogError(__FILE__, __LINE__, "zk::CreateRenderer", 0, "No renderer module is linked; running without one");
        SetRenderer(nullptr);
        return false;
    }
    std::shared_ptr<IGfxRenderer> renderer = g_factory(host, root, type, false);
    SetRenderer(renderer);
    if (!renderer) {
        LogError(__FILE__, __LINE__, "zk::CreateRenderer", 0, "Failed to create the renderer (type %d)", type);
        return false;
    }
    return true;
}

void ReleaseRenderer() {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    SetRenderer(nullptr);
    if (renderer) renderer->Finalize();
}

}  // namespace zk

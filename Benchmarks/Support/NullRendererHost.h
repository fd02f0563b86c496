#pragma once
// What the benchmarks that draw on the null back end share: a host with a
// 1024 x 768 client area and the renderer factory that makes the engine's
// renderer over the null back end.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <memory>

namespace benchguard {

class CNullBenchHost : public zk::IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

inline std::shared_ptr<zk::IGfxRenderer> CreateNullBenchRenderer(const zk::SRendererSetup& setup) {
    zk::SRendererSetup nullSetup = setup;
    nullSetup.type = zk::kRendererNull;
    nullSetup.backEnd.clear();
    return zk::CGfxRenderer::Create(nullSetup);
}

}  // namespace benchguard

#pragma once
// The engine's renderer over the null back end, made through the seam the
// engine root uses (SetRendererFactory): it draws nothing but keeps every
// drawable, so tests read back what would be drawn. Textures come from the
// engine's file system as it is when they load.

#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <memory>

namespace ZarnelTest {

inline std::shared_ptr<zk::IGfxRenderer> CreateNullRendererOverEngineFiles(const zk::SRendererSetup& setup) {
    zk::SRendererSetup nullSetup = setup;
    nullSetup.type = zk::kRendererNull;
    nullSetup.backEnd.clear();
    nullSetup.files = std::make_shared<zk::CRendererFileSource>([] { return zk::GetFileSystem(); });
    return zk::CGfxRenderer::Create(nullSetup);
}

// Makes the process's renderer that null one (releasing the renderer there
// is), for the host's window; with the root it also draws the root's fonts.
inline bool UseNullRendererOverEngineFiles(zk::IHost* host, zk::IMorl* root) {
    zk::ReleaseRenderer();
    zk::SetRendererFactory(&CreateNullRendererOverEngineFiles);
    return zk::CreateRenderer(host, root);
}

}  // namespace ZarnelTest

#pragma once
// The set-up the benchmarks that lay out widgets in a real font share: the
// font game folder, the root with its font script, the engine's renderer
// over the null back end, and a hierarchy with a scene. A benchmark's world
// holds one as its first member, so that the objects it keeps are dropped
// before the hierarchy is finalized and the renderer released.

#include "Benchmarks/Support/FontGameFolder.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <memory>
#include <string>

namespace benchguard {

class CFontSceneWorld {
public:
    CFontSceneWorld(const std::string& folderPrefix, const std::string& fontName) : game(folderPrefix, fontName) {
        if (!game.Ready()) return;
        root.LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false);
        zk::SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
        zk::CreateRenderer(&host, &root);
        font = root.GetFont(fontName);
        hierarchy = root.CreateHierarchy(false, false);
        if (hierarchy)
            scene = hierarchy->CreateObject(zk::CNonWideScene2D::GetStaticTypeInfo(), "Scene", hierarchy->GetRoot());
    }
    ~CFontSceneWorld() {
        scene.reset();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        font.reset();
        zk::ReleaseRenderer();
        game.Release();
    }
    CFontSceneWorld(const CFontSceneWorld&) = delete;
    CFontSceneWorld& operator=(const CFontSceneWorld&) = delete;

    bool Ready() const { return font && scene; }

    CFontGameFolder game;
    CNullBenchHost host;
    zk::CMorl root;
    std::shared_ptr<zk::IGfxFont> font;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    zk::HierarchyObjectPtr scene;
};

}  // namespace benchguard

#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

namespace panelvariants {
namespace {

template <class Drawable>
std::vector<SClipVertex> ReadVertices(Drawable& drawable, size_t count) {
    const CGfxBufferHandle& range = drawable.GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return {};
    const auto* data = static_cast<const SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    std::vector<SClipVertex> vertices(data, data + count);
    buffer->Unlock();
    return vertices;
}

}  // namespace

vec2 Transform(const matrix4& m, const vec2& p) {
    const float* r = m.m;
    const float w = p.x * r[3] + p.y * r[7] + r[15];
    return vec2{(p.x * r[0] + p.y * r[4] + r[12]) / w, (p.x * r[1] + p.y * r[5] + r[13]) / w};
}

PanelVariantWorld::PanelVariantWorld() : NullRendererGameFolder("zarnel-panel-variants", 1024, 768) {
    map = MakeMap("Panels");
}

PanelVariantWorld::~PanelVariantWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
    map.reset();
}

std::shared_ptr<CHierarchy> PanelVariantWorld::MakeMap(const std::string& name, bool editor) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name, editor);
    maps.push_back(made);
    auto scene = As<CBaseScene2D>(made->CreateObject("CBaseScene2D", "Scene", nullptr));
    EXPECT_TRUE(scene);
    if (scene) scene->SetGfxScene(GetRenderer()->CreateScene2D());
    return made;
}

HierarchyObjectPtr PanelVariantWorld::SceneOf(const std::shared_ptr<CHierarchy>& in) {
    return in->FindObjectByPath("Scene");
}

void PanelVariantWorld::WritePng(const std::string& name, int width, int height) {
    folder.Write(name, ZarnelTest::SolidPng(width, height, 0xFFFFFFFFu));
    files->Rescan(nullptr);
}

std::vector<SClipVertex> PanelVariantWorld::DrawnVertices(IGfxObject2D& image) {
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!image.IsLoaded()) image.LoadResources();
    if (auto* plain = dynamic_cast<CGfxImage2D*>(&image)) {
        plain->PrepareRender(renderer);
        return ReadVertices(*plain, size_t(plain->GetTriangleCount()) * 3);
    }
    if (auto* wide = dynamic_cast<CGfxWideImage2D*>(&image)) {
        wide->PrepareRender(renderer);
        return ReadVertices(*wide, size_t(wide->GetVisiblePartCount()) * 6);
    }
    return {};
}

std::shared_ptr<CHierarchy> PanelVariantWorld::SaveAndLoad(const std::shared_ptr<CHierarchy>& from,
                                                           const std::string& file, bool binary, bool editor) {
    const std::string path = folder.Path(file);
    EXPECT_TRUE(binary ? from->SaveToStream(path) : from->Save(path, "")) << path;
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file, editor);
    maps.push_back(loaded);
    EXPECT_TRUE(binary ? loaded->LoadFromStream(path, true) : loaded->Load(path, true)) << path;
    return loaded;
}

}  // namespace panelvariants

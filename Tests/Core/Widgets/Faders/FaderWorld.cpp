#include "Tests/Core/Widgets/Faders/FaderWorld.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>

namespace fadertest {

const char* const kFaderTexture = "glow.png";

int PackedAlpha(double alpha) { return static_cast<int>(static_cast<float>(alpha) * 255.0f); }

FaderWorld::FaderWorld() : NullRendererGameFolder("zarnel-faders", 800, 600) {
    folder.Write(kFaderTexture, ZarnelTest::SolidPng(32, 32, 0xFFFFFFFFu));
    files->Rescan(nullptr);
}

FaderWorld::~FaderWorld() {
    for (const std::shared_ptr<CHierarchy>& made : m_Maps)
        if (made->IsInitialized()) made->Finalize();
    m_Maps.clear();
    loaded.reset();
}

std::shared_ptr<CPanel> FaderWorld::LoadPanel(const std::string& className, const FieldTexts& fields, EFaderForm form,
                                              uint32_t seed, bool editor, const std::function<void(CPanel&)>& extra) {
    const bool binary = form == EFaderForm::kBinaryTwin;
    const std::string path = folder.Path("faders" + std::to_string(++m_FileCount) + (binary ? ".morlbin" : ".morlmap"));
    std::shared_ptr<CHierarchy> source = ZarnelTest::MakeHierarchy("Faders", false);
    m_Maps.push_back(source);
    HierarchyObjectPtr scene = source->CreateObject("CBaseScene2D", "Scene", nullptr);
    auto panel = FaderAs<CPanel>(source->CreateObject(className, "Flicker", scene));
    EXPECT_TRUE(panel) << className;
    if (!panel) return nullptr;
    panel->SetWidth(32.0f);
    panel->SetHeight(32.0f);
    EXPECT_TRUE(panel->FindProperty("Texture Name", "")->SetString(kFaderTexture));
    for (const auto& [name, text] : fields) {
        std::shared_ptr<IProperty> property = panel->FindProperty(name, "");
        EXPECT_TRUE(property && property->SetString(text)) << name;
    }
    if (extra) extra(*panel);
    const bool saved = binary ? source->SaveToStream(path) : source->Save(path, "");
    source->Finalize();
    EXPECT_TRUE(saved) << path;
    if (!saved) return nullptr;
    loaded = ZarnelTest::MakeHierarchy("Faders", editor);
    m_Maps.push_back(loaded);
    // Seeded just before the load: the load is what draws the first numbers.
    SRand(seed);
    const bool read = binary ? loaded->LoadFromStream(path, true) : loaded->Load(path, true);
    EXPECT_TRUE(read) << path;
    if (!read) return nullptr;
    HierarchyObjectPtr found = loaded->FindObjectByPath("Scene.Flicker");
    return FaderAs<CPanel>(found);
}

void FaderWorld::Frame(float timeStep) {
    loaded->Update(timeStep);
    loaded->PreRender();
}

int FaderWorld::DrawnAlpha(CPanel& panel) {
    auto* image = dynamic_cast<CGfxImage2D*>(panel.GetImage().get());
    if (!image) return -1;
    if (!image->IsLoaded()) image->LoadResources();
    image->PrepareRender(CGfxRenderer::GetLowLevelRenderer());
    const CGfxBufferHandle& range = image->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer || range.GetCount() == 0) return -1;
    const auto* vertices = static_cast<const SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    const uint32_t word = vertices[0].color;
    buffer->Unlock();
    return static_cast<int>(word >> 24);
}

}  // namespace fadertest

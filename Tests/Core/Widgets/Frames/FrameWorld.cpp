#include "Tests/Core/Widgets/Frames/FrameWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Frame.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"

#include <cstdint>
#include <vector>

namespace frametest {

const std::array<const char*, 8> kPartTextures = {"frame/edge_top.png",           "frame/edge_bottom.png",
                                                  "frame/edge_left.png",          "frame/edge_right.png",
                                                  "frame/corner_top_left.png",    "frame/corner_top_right.png",
                                                  "frame/corner_bottom_left.png", "frame/corner_bottom_right.png"};
const char* const kBackgroundTexture = "frame/background.png";

std::vector<uint8_t> FrameSolidPng(int width, int height, uint32_t rgba) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), rgba);
    std::vector<uint8_t> png;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

const char* FormName(EStoredForm form) { return form == EStoredForm::kMapFile ? "map file" : "binary twin"; }

SImageState ReadImage(const std::shared_ptr<IGfxImage2D>& image) {
    SImageState state;
    if (!image) return state;
    state.exists = true;
    state.texture = image->GetTextureName();
    state.x = image->GetTransform()->m[12];
    state.y = image->GetTransform()->m[13];
    state.width = image->GetWidth();
    state.height = image->GetHeight();
    state.alphaMode = image->GetAlphaMode();
    state.visible = image->IsVisible();
    return state;
}

FrameWorld::FrameWorld() {
    const int sizes[8][2] = {{6, 8}, {6, 8}, {8, 6}, {8, 6}, {16, 16}, {16, 16}, {16, 16}, {16, 16}};
    for (size_t i = 0; i < kPartTextures.size(); ++i)
        folder.Write(kPartTextures[i], FrameSolidPng(sizes[i][0], sizes[i][1], 0xFF102030u + uint32_t(i)));
    folder.Write(kBackgroundTexture, FrameSolidPng(32, 32, 0xFF808080u));
    auto config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    files = std::make_shared<CFileSystem>(config);
    SetDataServices(config, files);
    EXPECT_TRUE(files->Initialize(false, false));
    SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(CreateRenderer(&m_Host, nullptr));
}

FrameWorld::~FrameWorld() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    ReleaseRenderer();
    SetDataServices(nullptr, nullptr);
    files.reset();
}

bool FrameWorld::Load(const Builder& build, EStoredForm form) {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    const std::string mapPath = folder / "frames.morlmap";
    const std::string twinPath = folder / "framesTwin.morlbin";
    {
        std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
        original->SetName("frames");
        HierarchyObjectPtr scene =
            original->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", original->GetRoot());
        build(*original, scene);
        const bool saved = original->Save(mapPath, "") && original->SaveToStream(twinPath);
        original->Finalize();
        if (!saved) return false;
    }
    hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    const bool loaded =
        form == EStoredForm::kMapFile ? hierarchy->Load(mapPath, true) : hierarchy->LoadFromStream(twinPath, true);
    if (!loaded) return false;
    hierarchy->LoadResources();
    return true;
}

HierarchyObjectPtr FrameWorld::FindObject(const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
}

HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const std::string& className, const std::string& name,
                             const HierarchyObjectPtr& parent) {
    HierarchyObjectPtr made = hierarchy.CreateObject(className, name, parent);
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

std::shared_ptr<CFrame> AddFrame(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name,
                                 const vec2& position, const vec2& size, const std::array<bool, 8>& parts,
                                 bool background) {
    CHierarchyObject* held = CHierarchyObject::From(AddObject(hierarchy, "CFrame", name, parent));
    std::shared_ptr<CFrame> frame = held ? rtti_pointer_cast<CFrame>(held->GetSelf()) : nullptr;
    if (!frame) return nullptr;
    frame->SetPosition(position);
    frame->SetWidth(size.x);
    frame->SetHeight(size.y);
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]) SetField(*frame, std::string(CFrame::GetPartName(i)) + " Texture", kPartTextures[i]);
    if (background) SetField(*frame, "Background Texture", kBackgroundTexture);
    return frame;
}

std::shared_ptr<CHierarchyObject2D> As2D(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CHierarchyObject2D>(held->GetSelf()) : nullptr;
}

void SetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

}  // namespace frametest

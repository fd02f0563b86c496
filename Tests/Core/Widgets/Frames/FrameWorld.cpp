#include "Tests/Core/Widgets/Frames/FrameWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Frame.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cstdint>

namespace frametest {

const std::array<const char*, 8> kPartTextures = {"frame/edge_top.png",           "frame/edge_bottom.png",
                                                  "frame/edge_left.png",          "frame/edge_right.png",
                                                  "frame/corner_top_left.png",    "frame/corner_top_right.png",
                                                  "frame/corner_bottom_left.png", "frame/corner_bottom_right.png"};
const char* const kBackgroundTexture = "frame/background.png";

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

FrameWorld::FrameWorld() : NullRendererGameFolder("game", 800, 600, outer.Root()) {
    const int sizes[8][2] = {{6, 8}, {6, 8}, {8, 6}, {8, 6}, {16, 16}, {16, 16}, {16, 16}, {16, 16}};
    for (size_t i = 0; i < kPartTextures.size(); ++i)
        folder.Write(kPartTextures[i], SolidPng(sizes[i][0], sizes[i][1], 0xFF102030u + uint32_t(i)));
    folder.Write(kBackgroundTexture, SolidPng(32, 32, 0xFF808080u));
    files->Rescan(nullptr);
}

FrameWorld::~FrameWorld() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
}

bool FrameWorld::Load(const Builder& build, EStoredForm form) {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
    hierarchy.reset();
    if (!ZarnelTest::SaveBuiltScene(folder.Root(), "frames", build, true)) return false;
    hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    if (!ZarnelTest::LoadBuiltScene(*hierarchy, folder.Root(), "frames", form)) return false;
    hierarchy->LoadResources();
    return true;
}

HierarchyObjectPtr FrameWorld::FindObject(const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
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

}  // namespace frametest

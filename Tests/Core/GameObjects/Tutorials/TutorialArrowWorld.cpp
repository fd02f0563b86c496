// The tutorial arrow tests' world: the game folder with the texture and the
// hit mask, maps written and loaded back, the mesh read back, the probe.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"
#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"

#include <cmath>

namespace tutorialarrowtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTaFastForwardProbe, CHierarchyObject, 0)

void CTaFastForwardProbe::FastForward() {
    m_Pending = false;
    std::shared_ptr<CTutorialArrow> target = arrow.lock();
    if (!target) return;
    const CHierarchy* hierarchy = target->GetHierarchyRaw();
    forwardingSeen = hierarchy && hierarchy->IsFastForwarding();
    target->Update(step);
}

namespace {

std::vector<uint8_t> TaMaskFile() {
    constexpr int kWidth = 100;
    constexpr int kHeight = 40;
    uint8_t header[kHitMaskPaletteDataOffset];
    WriteHitMaskHeader(kWidth, kHeight, header);
    std::vector<uint8_t> bytes(header, header + kHitMaskPaletteDataOffset);
    const size_t stride = static_cast<size_t>(HitMaskStride(kWidth));
    for (int row = 0; row < kHeight; ++row) {
        std::vector<uint8_t> line(stride, 0);
        for (int column = 0; column < kWidth; ++column)
            if (TaMaskSet(column, row)) line[size_t(column / 8)] |= uint8_t(0x80 >> (column % 8));
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

bool TaFinite(float value) { return std::isfinite(value); }
bool TaFinite(const vec2& value) { return std::isfinite(value.x) && std::isfinite(value.y); }

}  // namespace

bool TaMaskSet(int column, int row) {
    if (column < 30) return row < 20;
    if (column < 60) return false;
    if (column < 70) return true;
    return row >= 20;
}

void TaSetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

void TaLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target) {
    ASSERT_TRUE(target) << field;
    TaSetField(object, field, MORL_GUID::ToString(*target->GetGuid()));
}

TaMesh TaReadMesh(const CTutorialArrow& arrow) {
    TaMesh mesh;
    auto* drawable = dynamic_cast<CGfxCustom2D*>(arrow.GetDrawable().get());
    if (!drawable) return mesh;
    mesh.present = true;
    mesh.positions = drawable->GetPositions();
    mesh.uvs = drawable->GetUVs();
    mesh.indices = drawable->GetIndices();
    mesh.texture = drawable->GetTextureName();
    mesh.alphaMode = drawable->GetAlphaMode();
    mesh.visible = drawable->IsVisible();
    mesh.tint = *drawable->GetColor();
    return mesh;
}

bool TaAllFinite(CTutorialArrow& arrow) {
    bool finite = TaFinite(arrow.GetPositionAbsolute()) && TaFinite(arrow.GetPivot()) && TaFinite(arrow.GetScale()) &&
                  TaFinite(arrow.GetRotationAbsolute()) && TaFinite(arrow.GetWidth()) && TaFinite(arrow.GetHeight());
    const CTutorialArrow::SWaverOutputs& out = arrow.GetWaverOutputs();
    for (float value : {out.x, out.y, out.width, out.height, out.scaleX, out.scaleY, out.rotation, out.extra})
        finite = finite && TaFinite(value);
    const TaMesh mesh = TaReadMesh(arrow);
    for (const vec3& p : mesh.positions) finite = finite && TaFinite(p.x) && TaFinite(p.y) && TaFinite(p.z);
    for (float uv : mesh.uvs) finite = finite && TaFinite(uv);
    return finite;
}

TaWorld::TaWorld() {
    ground.folder.Write(kTaTexture, ZarnelTest::SolidPng(100, 40, 0xFF00C0FFu));
    ground.folder.Write(kTaMask, TaMaskFile());
    ground.files->Rescan(nullptr);
    CHitMap::ClearCache();
}

TaWorld::~TaWorld() {
    map.reset();
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
    CHitMap::ClearCache();
}

std::shared_ptr<CHierarchy> TaWorld::NewMap(const std::string& name, bool editor) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name, editor);
    maps.push_back(made);
    return made;
}

HierarchyObjectPtr TaWorld::Place(CHierarchy& in, const std::string& className, const std::string& name, const vec2& at,
                                  float width, float height, const HierarchyObjectPtr& parent) {
    HierarchyObjectPtr made = in.CreateObject(className, name, parent ? parent : in.GetRoot());
    EXPECT_TRUE(made) << className;
    if (auto* object = dynamic_cast<CHierarchyObject2D*>(CHierarchyObject::From(made))) {
        object->SetPosition(at);
        object->SetWidth(width);
        object->SetHeight(height);
    }
    return made;
}

std::shared_ptr<CTutorialArrow> TaWorld::MakeArrow(CHierarchy& in, const vec2& anchor, const vec2& target,
                                                   const TaFields& fields) {
    HierarchyObjectPtr from = Place(in, "CWidget", "Anchor", anchor);
    HierarchyObjectPtr to = Place(in, "CWidget", "Target", target);
    auto arrow = rtti_pointer_cast<CTutorialArrow>(
        CHierarchyObject::From(in.CreateObject("CTutorialArrow", "Arrow", in.GetRoot()))->GetSelf());
    if (!arrow) return nullptr;
    TaLink(*arrow, "Widgets.Anchor", from);
    TaLink(*arrow, "Widgets.Target", to);
    TaSetField(*arrow, "Texture", kTaTexture);
    TaSetField(*arrow, "Texture stretch.End UV", "0.7");
    TaSetField(*arrow, "Texture stretch.Start UV", "0.3");
    for (const auto& [field, text] : fields) TaSetField(*arrow, field, text);
    return arrow;
}

std::shared_ptr<CHierarchy> TaWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file) {
    const std::string path = ground.folder.Path(file);
    EXPECT_TRUE(built->Save(path, "")) << path;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file);
    maps.push_back(loaded);
    EXPECT_TRUE(loaded->Load(path, true)) << path;
    loaded->LoadResources();
    loaded->EnterLocation();
    loaded->Update(0.0f);
    return loaded;
}

std::shared_ptr<CTutorialArrow> TaWorld::LoadArrow(const vec2& anchor, const vec2& target, const TaFields& fields) {
    std::shared_ptr<CHierarchy> built = NewMap("Built");
    if (!MakeArrow(*built, anchor, target, fields)) return nullptr;
    map = WriteAndLoad(built, "arrow.morlmap");
    return Find<CTutorialArrow>(map, "Arrow");
}

void TaWorld::Frames(const std::shared_ptr<CHierarchy>& in, int count, float step) {
    for (int i = 0; i < count; ++i) in->Update(step);
}

}  // namespace tutorialarrowtest

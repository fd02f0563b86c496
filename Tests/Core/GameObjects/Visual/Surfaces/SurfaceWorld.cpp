// The surface tests' world: the game folder and its pictures, maps written
// and loaded back, the recording action and the mesh read-back.

#include "Tests/Core/GameObjects/Visual/Surfaces/SurfaceWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"

namespace surfacetest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSWRecordAction, CActionLogic, 0)

std::vector<std::string>& SWJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CSWRecordAction::DoFireAction() {
    SWJournal().push_back(GetName());
    return true;
}

namespace {

template <class Vertex>
std::vector<Vertex> SWLockVertices(const CGfxBufferHandle& range) {
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return {};
    const auto* data = static_cast<const Vertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    std::vector<Vertex> out(data, data + range.GetCount());
    buffer->Unlock();
    return out;
}

}  // namespace

std::vector<SWVertex> SWReadMesh(const std::shared_ptr<IGfxCustom2D>& drawable) {
    auto* mesh = dynamic_cast<CGfxCustom2D*>(drawable.get());
    if (!mesh) return {};
    if (!mesh->IsLoaded()) mesh->LoadResources();
    mesh->PrepareRender(CGfxRenderer::GetLowLevelRenderer());
    std::vector<SWVertex> out;
    for (const CGfxCustom2D::SVertex& v : SWLockVertices<CGfxCustom2D::SVertex>(mesh->GetVertexRange()))
        out.push_back({v.x, v.y, v.z, v.u, v.v, v.u2, v.v2});
    return out;
}

std::vector<SWVertex> SWReadAnimatedMesh(const std::shared_ptr<IGfxAnimatedCustom2D>& drawable) {
    auto* mesh = dynamic_cast<CGfxAnimatedCustom2D*>(drawable.get());
    if (!mesh) return {};
    if (!mesh->IsLoaded()) mesh->LoadResources();
    mesh->PrepareRender(CGfxRenderer::GetLowLevelRenderer());
    std::vector<SWVertex> out;
    for (const CGfxAnimatedCustom2D::SVertex& v : SWLockVertices<CGfxAnimatedCustom2D::SVertex>(mesh->GetVertexRange()))
        out.push_back({v.x, v.y, v.z, v.u, v.v, 0.0f, 0.0f});
    return out;
}

SurfaceWorld::SurfaceWorld() {
    SWJournal().clear();
    ground.folder.Write(kSWSphereMap, ZarnelTest::SolidPng(32, 32, 0xFF804020u));
    ground.folder.Write("strip.png", ZarnelTest::SolidPng(64, 16, 0xFF00FF00u));
    ground.folder.Write(kSWAnimation, ZarnelTest::StripAnimation("strip.png", kSWFrameCount, "10"));
    ground.files->Rescan(nullptr);
}

SurfaceWorld::~SurfaceWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
}

std::shared_ptr<CHierarchy> SurfaceWorld::NewMap(const std::string& name, bool editorMode) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name, editorMode);
    maps.push_back(made);
    return made;
}

HierarchyObjectPtr SurfaceWorld::Add(CHierarchy& in, const std::string& className, const std::string& name,
                                     const vec2& at, float width, float height, const SWFields& fields,
                                     const HierarchyObjectPtr& parent) {
    HierarchyObjectPtr made = in.CreateObject(className, name, parent ? parent : in.GetRoot());
    EXPECT_TRUE(made) << className;
    auto* object = CHierarchyObject::From(made);
    if (auto* object2D = dynamic_cast<CHierarchyObject2D*>(object)) {
        object2D->SetPosition(at);
        object2D->SetWidth(width);
        object2D->SetHeight(height);
    }
    if (object)
        for (const auto& [field, text] : fields) SWSetField(*object, field, text);
    return made;
}

std::shared_ptr<CHierarchy> SurfaceWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built,
                                                       const std::string& file, bool editorMode) {
    const std::string path = ground.folder.Path(file);
    const std::string twin = CHierarchy::GetBinaryFileName(path);
    EXPECT_TRUE(built->Save(path, "")) << path;
    EXPECT_TRUE(built->SaveToStream(twin)) << twin;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file, editorMode);
    maps.push_back(loaded);
    EXPECT_TRUE(loaded->LoadFromStream(twin, true)) << twin;
    loaded->LoadResources();
    loaded->EnterLocation();
    return loaded;
}

void SWSetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field << " = " << text;
    object.OnPropertyChange(found);
}

void SWLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target) {
    ASSERT_TRUE(target) << field;
    SWSetField(object, field, MORL_GUID::ToString(*target->GetGuid()));
}

std::string SWGetField(CHierarchyObject& object, const std::string& field) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    EXPECT_TRUE(found) << field;
    std::string text;
    if (found) found->ToString(&object, text);
    return text;
}

}  // namespace surfacetest

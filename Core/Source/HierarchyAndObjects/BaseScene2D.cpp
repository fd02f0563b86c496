#include "Core/Source/HierarchyAndObjects/BaseScene2D.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBaseScene2D, CHierarchyObject, 0)

void CBaseScene2D::SetTransformation(const matrix4& view) {
    if (view == m_ViewTransformation) return;
    m_ViewTransformation = view;
    InvalidateTransformations();
}

namespace {

// The topmost 2D objects below the object pass the scene on themselves.
void HandDownGfxScene(CHierarchyObject* object, const std::shared_ptr<IGfxScene2D>& scene) {
    for (CHierarchyObject* child : object->GetChildren()) {
        if (CHierarchyObject2D* child2D = child->GetObject2DLink())
            child2D->SetGfxScene(scene, true);
        else
            HandDownGfxScene(child, scene);
    }
}

}  // namespace

void CBaseScene2D::SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene) {
    if (scene == m_GfxScene) return;
    m_GfxScene = scene;
    HandDownGfxScene(this, scene);
}

}  // namespace zk

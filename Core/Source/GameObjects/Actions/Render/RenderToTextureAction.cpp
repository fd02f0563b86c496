// CRenderToTextureAction: its declaration and firing.

#include "Core/Source/GameObjects/Actions/Render/RenderToTextureAction.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRenderToTextureAction, CActionLogic, 0)

bool CRenderToTextureAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRenderToTextureAction;
    FieldTable<C> fields(type);
    fields.Field("Render Texture Downscale", &C::m_RenderTextureDownscale, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Texture Name", &C::m_TextureName);
    return true;
}

bool CRenderToTextureAction::DoFireAction() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    std::shared_ptr<IHierarchyObjectCollection> scenes =
        hierarchy ? hierarchy->GetObjectsOfClass(CBaseScene2D::GetStaticTypeInfo()) : nullptr;
    const int count = scenes ? scenes->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* object = CHierarchyObject::From(scenes->GetObject(i));
        std::shared_ptr<CBaseScene2D> scene = object ? rtti_pointer_cast<CBaseScene2D>(object->GetSelf()) : nullptr;
        if (!scene || scene->GetRenderTextureName() != m_TextureName) continue;
        // The scene holds the downscale to 1..16 itself.
        scene->RequestRenderTexture(m_RenderTextureDownscale);
        break;
    }
    return true;
}

}  // namespace zk

// CZoomTemplateDescriptor: its declaration and the look-up by name over the
// templates the first loaded zoom scene lists.

#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"

#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomTemplateDescriptor, CHierarchyObject, 0)

bool CZoomTemplateDescriptor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomTemplateDescriptor;
    FieldTable<C> fields(type);
    fields.Field("Name", &C::m_Name);
    fields.Field(zoom_names::kTarget, &C::m_Target);
    return true;
}

std::shared_ptr<CZoomTemplateDescriptor> CZoomTemplateDescriptor::FindByName(const std::string& name) {
    const std::vector<std::shared_ptr<CZoomScene>> scenes = CZoomScene::GetZoomScenes();
    if (scenes.empty()) return nullptr;
    // The listed objects that are descriptors, in the list's order.
    std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjects(scenes.front()->GetObjectSelf(), CZoomScene::GetZoomTemplatesField());
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(listed->GetObject(i));
        std::shared_ptr<CZoomTemplateDescriptor> descriptor =
            object ? rtti_pointer_cast<CZoomTemplateDescriptor>(object->GetSelf()) : nullptr;
        if (descriptor && descriptor->m_Name == name) return descriptor;
    }
    return nullptr;
}

std::shared_ptr<CZoomFrame> CZoomTemplateDescriptor::GetTarget() const { return m_Target.lock(); }

}  // namespace zk

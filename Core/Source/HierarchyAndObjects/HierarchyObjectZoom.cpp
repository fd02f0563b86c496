// The zoom content an object lies in.

#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

std::shared_ptr<CZoomContent> CHierarchyObject::FindZoomContent() {
    for (CHierarchyObject* object = this; object; object = object->m_Parent)
        if (rtti_is_kind_of<CZoomContent>(object)) return rtti_pointer_cast<CZoomContent>(object->GetSelf());
    return nullptr;
}

}  // namespace zk

// The zoom content an object lies in.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

std::shared_ptr<CZoomContent> CHierarchyObject::FindZoomContent() {
    for (CHierarchyObject* object = this; object; object = object->m_Parent)
        if (CZoomContent* content = object->AsZoomContent())
            if (std::shared_ptr<CRttiClass> self = object->GetSelf()) return std::shared_ptr<CZoomContent>(self, content);
    return nullptr;
}

}  // namespace zk

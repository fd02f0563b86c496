#include "Include/Reference/ReferencePtr.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

template <>
std::shared_ptr<IHierarchyObject> rtti_pointer_cast<IHierarchyObject>(std::shared_ptr<CRttiClass> object) {
    return object;
}

void base_reference_ptr::assign(const std::shared_ptr<CRttiClass>& object) {
    if (!object || !object->IsInitialized()) {
        reset();
        return;
    }
    m_Guid = *object->GetGuid();
    m_Cache = object;
}

void base_reference_ptr::reset() {
    m_Guid = MORL_GUID();
    m_Cache.reset();
}

std::shared_ptr<CRttiClass> base_reference_ptr::lock() const {
    std::shared_ptr<CRttiClass> object = m_Cache.lock();
    if (object && !object->IsInitialized()) {
        LogError("Include/Reference", __LINE__, "zk::base_reference_ptr::lock", 1,
                 "Object pointed by weak_ptr in reference_ptr invalid! This may be a leak!");
        object.reset();
        m_Cache.reset();
    }
    if (object) return object;
    if (m_Guid.IsNull()) return object;
    if (IMorl* root = RequireEngineRoot()) object = root->FindObjectById(m_Guid);
    m_Cache = object;
    return object;
}

bool base_reference_ptr::FromString(const std::string& text) {
    m_Guid = CharsToGuid(text.c_str());
    m_Cache.reset();
    return true;
}

}  // namespace zk

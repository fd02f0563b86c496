#include "Include/Reference/ReferencePtr.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

template <>
std::shared_ptr<IHierarchyObject> rtti_pointer_cast<IHierarchyObject>(const std::shared_ptr<CRttiClass>& object) {
    return object;
}

void base_reference_ptr::assign(const std::shared_ptr<CRttiClass>& object) {
    if (!object || !object->IsInitialized()) {
        reset();
        return;
    }
    m_guid = *object->GetGuid();
    m_cache = object;
}

void base_reference_ptr::reset() {
    m_guid = MORL_GUID();
    m_cache.reset();
}

std::shared_ptr<CRttiClass> base_reference_ptr::lock() const {
    std::shared_ptr<CRttiClass> object = m_cache.lock();
    if (object && !object->IsInitialized()) {
        LogError("Include/Reference", __LINE__, "zk::base_reference_ptr::lock", 1,
                 "Object pointed by weak_ptr in reference_ptr invalid! This may be a leak!");
        object.reset();
        m_cache.reset();
    }
    if (object) return object;
    if (m_guid.IsNull()) return object;
    if (IMorl* root = RequireEngineRoot()) object = root->FindObjectById(m_guid);
    m_cache = object;
    return object;
}

bool base_reference_ptr::FromString(const std::string& text) {
    m_guid = CharsToGuid(text.c_str());
    m_cache.reset();
    return true;
}

}  // namespace zk

#include "Include/RTTI/ClassFieldImpl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void ReportTruncatedList(const CClassField& field, uint32_t announced, uint32_t loaded) {
    LogError("Include/RTTI/ClassFieldImpl", __LINE__, "zk::cClassVectorFieldImpl::Load", 0,
             "List field %s announces %u elements but its data ends after %u; the list is not loaded",
             field.GetFullName().c_str(), announced, loaded);
}

bool* NextRingSlot(bool value) {
    // Sixteen answers stay valid at once; callers on the main thread copy
    // the bool right away.
    static bool ring[16];
    static unsigned next = 0;
    bool* slot = &ring[next];
    next = (next + 1) % 16;
    *slot = value;
    return slot;
}

}  // namespace zk

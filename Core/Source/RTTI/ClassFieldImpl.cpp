// Compiles the field families of the basic types once for every class
// definition file.
#define ZK_FIELD_IMPL_INSTANTIATE
#include "Include/RTTI/ClassFieldImpl.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void ReportTruncatedList(const CClassField& field, uint32_t announced, uint32_t loaded) {
    LogError("Include/RTTI/ClassFieldImpl", __LINE__, "zk::cClassVectorFieldImpl::Load", 0,
             "List field %s announces %u elements but its data ends after %u; the list is not loaded",
             field.GetFullName().c_str(), announced, loaded);
}

void ReportCutValue(const CClassField& field, uint32_t bytes) {
    LogError("Include/RTTI/ClassFieldImpl", __LINE__, "zk::cClassSimpleFieldImpl::Load", 0,
             "Stored value of field %s ends after %u bytes; the value is not loaded", field.GetFullName().c_str(),
             bytes);
}

bool RefuseListIndex(const CClassField& field, const char* operation, size_t index, size_t count) {
    if (count == 0 && index == 0)
        LogWarning("Include/RTTI/ClassFieldImpl", __LINE__, "zk::cClassVectorFieldImpl", 0,
                   "%s on list field %s refused: the list is empty", operation, field.GetFullName().c_str());
    else
        LogWarning("Include/RTTI/ClassFieldImpl", __LINE__, "zk::cClassVectorFieldImpl", 0,
                   "%s on list field %s refused: index %zu, the list holds %zu items", operation,
                   field.GetFullName().c_str(), index, count);
    return false;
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

#define ZK_INSTANTIATE_SIMPLE_FIELD(T)          \
    template class cClassSimpleFieldImpl<T, 1>; \
    template FieldPtr CreateField<T, 1>(const char*, const char*, uint16_t, uint16_t);
#define ZK_INSTANTIATE_LIST_FIELD(T)                         \
    template class cClassVectorFieldImpl<std::vector<T>, 1>; \
    template FieldPtr CreateField<std::vector<T>, 1>(const char*, const char*, uint16_t, uint16_t);
ZK_FIELD_SIMPLE_TYPES(ZK_INSTANTIATE_SIMPLE_FIELD)
ZK_FIELD_LIST_TYPES(ZK_INSTANTIATE_LIST_FIELD)
template class cClassSimpleFieldImpl<vec2, 2>;
template FieldPtr CreateField<vec2, 2>(const char*, const char*, uint16_t, uint16_t);
template class cClassFlagFieldImpl<uint16_t, 1>;
template class cClassFlagFieldImpl<uint32_t, 1>;
template FieldPtr CreateBitField<uint16_t>(const char*, const char*, uint16_t, uint32_t);
template FieldPtr CreateBitField<uint32_t>(const char*, const char*, uint16_t, uint32_t);

}  // namespace zk

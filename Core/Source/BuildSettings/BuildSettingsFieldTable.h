#pragma once
// Field tables of the build settings classes. The media settings keep their
// values in arrays of records (one per compression kind, scene type, sound
// category or movie kind), so their fields are declared at the offset of a
// member inside one element of an array member.

#include "Include/RTTI/FieldTable.h"

#include <cstddef>
#include <cstdint>

namespace zk {

template <class C>
class BuildSettingsFieldTable : public FieldTable<C> {
public:
    using FieldTable<C>::FieldTable;

    // The field of type T found at offset bytes from the object's start.
    template <class T>
    FieldDeclaration At(const char* group, const char* name, size_t offset, uint32_t flags = 0) {
        return this->Add(CreateField<T, 1>(group, name, static_cast<uint16_t>(offset), 0), flags);
    }
};

// Offset of element index of the array member, plus the offset of a member
// inside that element.
template <class C, class R, size_t N, class B>
constexpr size_t ElementOffset(R (B::*array)[N], size_t index, size_t memberOffset) {
    return MemberOffsetIn<C>(array) + index * sizeof(R) + memberOffset;
}

}  // namespace zk

#pragma once
// CPlatformFilter: holds content that some target platforms leave out.
// "Remove" is a multivalue field: the value of the platform being built
// decides whether the build drops the filter with everything under it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CPlatformFilter : public CHierarchyObject {
    ZK_RTTI_CLASS(CPlatformFilter)

public:
    CPlatformFilter() = default;

    bool IsRemoved() const { return m_Remove; }
    void SetRemoved(bool remove) { m_Remove = remove; }

private:
    bool m_Remove = false;  // "Remove"
};

}  // namespace zk

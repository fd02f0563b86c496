#pragma once
// CPlatformFilter: holds content that some target platforms leave out.
// "Remove" is a multivalue field: the value of the platform group being
// built or run decides. The build's hierarchy reduction drops a removing
// filter with everything under it; in the game, loading a removing filter
// deletes its children (the filter itself stays), except in a hierarchy
// made for editing that reads its XML file (creation flag set, second
// creation flag clear), where the content must stay editable.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>

namespace zk {

class CPlatformFilter : public CHierarchyObject {
    ZK_RTTI_CLASS(CPlatformFilter)

public:
    // Registration flag of "Remove": its value may differ per multivalue
    // group.
    static constexpr uint32_t kFieldMultivalue = 0x400000;

    CPlatformFilter() = default;
    ~CPlatformFilter() override;

    void OnLoad() override;

    bool IsRemoved() const { return m_Remove; }
    void SetRemoved(bool remove) { m_Remove = remove; }

private:
    bool m_Remove = false;  // "Remove"
};

}  // namespace zk

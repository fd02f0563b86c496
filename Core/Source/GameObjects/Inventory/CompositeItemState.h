#pragma once
// CCompositeItemState: one visual state of a composite item, a child of the
// item listed under its "Composite Item States". Applying it gives the item
// this state's texture and name.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CCompositeItemState : public CHierarchyObject {
    ZK_RTTI_CLASS(CCompositeItemState)

public:
    CCompositeItemState() noexcept = default;
    ~CCompositeItemState() override = default;

    std::string m_StateTexture;  // "State Texture"
    std::string m_StateName;     // "State Name"
};

}  // namespace zk

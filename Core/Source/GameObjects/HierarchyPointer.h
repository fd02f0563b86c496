#pragma once
// CHierarchyPointer: a named reference to a project hierarchy. It does
// nothing itself; other objects read the "Target" of such children (the
// location-group indicator, for one).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CProject_Hierarchy;

class CHierarchyPointer : public CHierarchyObject {
    ZK_RTTI_CLASS(CHierarchyPointer)

public:
    CHierarchyPointer() noexcept = default;

    std::shared_ptr<CProject_Hierarchy> GetTarget() const;

    reference_ptr<CProject_Hierarchy> m_Target;  // "Target"
};

}  // namespace zk

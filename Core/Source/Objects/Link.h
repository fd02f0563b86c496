#pragma once
// CLink: a data object that names another object by its name and marks
// whether that object is shared among locations. It has no behaviour of its
// own; it is loaded, saved and copied with its hierarchy.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CLink : public CHierarchyObject {
    ZK_RTTI_CLASS(CLink)

public:
    CLink() = default;

    bool IsShared() const { return m_Shared; }
    const std::string& GetTarget() const { return m_Target; }

private:
    bool m_Shared = false;  // "Shared"
    std::string m_Target;   // "Target"
};

}  // namespace zk

#pragma once
// Reflected classes of the field tests: a target, a holder with reference,
// list-of-reference, vec3 and quaternion fields (one reference in a group)
// and console methods that edit its list through its property, and a holder
// whose referenced class never registers.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kitfield {

using namespace zk;

class KitFieldTarget : public CHierarchyObject {
    ZK_RTTI_CLASS(KitFieldTarget)

public:
    int32_t m_Number = 0;
};

class KitFieldHolder : public CHierarchyObject {
    ZK_RTTI_CLASS(KitFieldHolder)

public:
    static constexpr quaternion kStartRotation{0.0f, 0.0f, 0.0f, 1.0f};

    reference_ptr<KitFieldTarget> m_Target;
    reference_ptr<KitFieldTarget> m_Grouped;  // group "Links", name "Grouped"
    std::vector<reference_ptr<KitFieldTarget>> m_Targets;
    vec3 m_Position{1.0f, 2.0f, 3.0f};
    quaternion m_Rotation = kStartRotation;
    int32_t m_After = 0;  // saved after the list: shows where its entry ends

    // List edits through the "Targets" property, for the console.
    bool InsertTarget(uint32_t index);
    bool SetTarget(uint32_t index, const std::string& text);
    bool RemoveTarget(uint32_t index);
    bool RemoveLastTarget();
    bool MoveTargetUp(uint32_t index);
    bool MoveTargetDown(uint32_t index);

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    int m_Changes = 0;
};

// Its set-base routine refuses, so it never registers.
class KitFieldOrphan : public CHierarchyObject {
    ZK_RTTI_CLASS(KitFieldOrphan)
};

class KitFieldOrphanHolder : public CHierarchyObject {
    ZK_RTTI_CLASS(KitFieldOrphanHolder)

public:
    reference_ptr<KitFieldOrphan> m_Orphan;  // group "Links"
    std::vector<reference_ptr<KitFieldOrphan>> m_Orphans;
    int32_t m_Kept = 4;
};

}  // namespace kitfield

#pragma once
// CHierarchyBinder: plugs a whole second hierarchy into a tree. Update,
// entering and leaving the location, keys and typed characters reach the
// bound hierarchy; while frozen, the bound hierarchy is updated with a zero
// time step.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

struct SKeyboardChar;

class CHierarchyBinder : public CHierarchyObject {
    ZK_RTTI_CLASS(CHierarchyBinder)

public:
    CHierarchyBinder() = default;

    // Holds the hierarchy in place of the one held before.
    void Bind(const std::shared_ptr<CHierarchy>& hierarchy) { m_BoundHierarchy = hierarchy; }
    // Drops the bound hierarchy when it is this one.
    void ReleaseHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    std::shared_ptr<CHierarchy> GetBoundHierarchy() const { return m_BoundHierarchy; }
    void SetFrozen(bool frozen) { m_Frozen = frozen ? 1 : 0; }
    bool IsFrozen() const { return m_Frozen != 0; }

    void EnterLocation() override;
    void LeaveLocation() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void Uninitialize() override;
    // Hit tests go to the bound hierarchy's widget query.
    HierarchyObjectPtr FindObjectAt(const vec2& position, bool force, bool& hit) override;
    // Keys and characters answer what the bound hierarchy answers; false
    // when nothing is bound.
    bool KeyboardKeyDown(int32_t key) override;
    bool KeyboardKeyUp(int32_t key) override;
    bool KeyboardChar(const SKeyboardChar& character);

private:
    std::shared_ptr<CHierarchy> m_BoundHierarchy;
    int m_Frozen = 0;
};

}  // namespace zk

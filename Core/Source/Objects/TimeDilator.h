#pragma once
// CTimeDilator: a plain hierarchy object that updates its children with the
// frame time scaled by "Multiplier", so a whole subtree (animations,
// flights, scenarios, timers) runs faster or slower; 0 stops it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CClassField;

class CTimeDilator : public CHierarchyObject {
    ZK_RTTI_CLASS(CTimeDilator)

public:
    static constexpr float kMinimumEditedMultiplier = 0.01f;
    static constexpr float kMaximumMultiplier = 4.0f;

    CTimeDilator() = default;

    // The children's update with "Multiplier" x the frame time.
    void Update(float timeStep) override;
    // An edited "Multiplier" is kept within 0.01 to 4.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // A value from the file outside 0 to 4 (or not a number) is clamped with
    // a warning; 0 to 0.01 stays, since 0 means a stopped subtree.
    void OnLoad() override;

    float GetMultiplier() const { return m_Multiplier; }

private:
    float m_Multiplier = 1.0f;  // "Multiplier"
};

}  // namespace zk

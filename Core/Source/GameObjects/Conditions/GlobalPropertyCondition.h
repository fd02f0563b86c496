#pragma once
// Classes: CGlobalPropertyCondition, CHasGlobalPropertyCondition, CCompareGlobalPropertyCondition
// Conditions on the installation's global properties (flags), which the
// profile manager keeps for every player profile and across restarts. A
// condition names its property by identifier (GlobalProperties.h); without
// one, or without a profile manager, the test is false, so a reversed flag
// condition is then fulfilled.

#include "Core/Source/GameObjects/Conditions/Condition.h"

#include <cstdint>
#include <string>

namespace zk {

class IProfileManager;

class CGlobalPropertyCondition : public CCondition {
    ZK_RTTI_CLASS(CGlobalPropertyCondition)

public:
    CGlobalPropertyCondition() = default;

    bool CheckCondition() override;
    // The value types the property may have (all four here).
    virtual uint32_t GetPropertyTypeMask();
    virtual bool CheckProperty(uint32_t identifier, IProfileManager& profiles);

    uint32_t GetPropertyIdentifier() const { return m_Property; }

protected:
    uint32_t m_Property = 0;  // "Property"
};

// Fulfilled while the store holds the property, whatever its text.
class CHasGlobalPropertyCondition : public CGlobalPropertyCondition {
    ZK_RTTI_CLASS(CHasGlobalPropertyCondition)

public:
    CHasGlobalPropertyCondition() = default;
    bool CheckProperty(uint32_t identifier, IProfileManager& profiles) override;
};

// The stored value (left) against "Value" (right) by "Comparer", in the
// property's type.
class CCompareGlobalPropertyCondition : public CGlobalPropertyCondition {
    ZK_RTTI_CLASS(CCompareGlobalPropertyCondition)

public:
    CCompareGlobalPropertyCondition() = default;
    bool CheckProperty(uint32_t identifier, IProfileManager& profiles) override;
    // The editor's repairs: orderings only for numbers, a value that fits
    // the property.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    int32_t m_Comparer = 0;  // "Comparer"
    std::string m_Value;     // "Value"
};

}  // namespace zk

#pragma once
// Classes: CGlobalPropertyAction, CSetGlobalPropertyAction, CClearGlobalPropertyAction
// Actions that set and clear the installation's global properties (flags) in
// the profile manager's store. Firing answers whether the store changed;
// with "Save after change" the profiles are saved at once, so the flag is on
// disk before the game can end.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>
#include <string>

namespace zk {

class IProfileManager;

class CGlobalPropertyAction : public CActionLogic {
    ZK_RTTI_CLASS(CGlobalPropertyAction)

public:
    CGlobalPropertyAction() = default;

    // True when the store was changed.
    virtual bool ApplyProperty(uint32_t identifier, IProfileManager& profiles);

protected:
    bool DoFireAction() override;

    uint32_t m_Property = 0;        // "Property"
    bool m_SaveAfterChange = true;  // "Save after change"
};

// Stores "Value" when it reads as the property's type.
class CSetGlobalPropertyAction : public CGlobalPropertyAction {
    ZK_RTTI_CLASS(CSetGlobalPropertyAction)

public:
    CSetGlobalPropertyAction() = default;
    bool ApplyProperty(uint32_t identifier, IProfileManager& profiles) override;
    // The editor empties a value that does not fit a newly chosen property.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    std::string m_Value;  // "Value"
};

// Removes the property; a missing one still counts as a change.
class CClearGlobalPropertyAction : public CGlobalPropertyAction {
    ZK_RTTI_CLASS(CClearGlobalPropertyAction)

public:
    CClearGlobalPropertyAction() = default;
    bool ApplyProperty(uint32_t identifier, IProfileManager& profiles) override;
};

}  // namespace zk

#pragma once
// CItemV2Owner: the widget that holds one item of the second item system.
// This form keeps the owner's activation ("Active", SetActive, IsActive,
// IsVisibleAndActive); the item protocol arrives with the item system.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CItemV2Owner : public CWidget {
    ZK_RTTI_CLASS(CItemV2Owner)

public:
    CItemV2Owner() noexcept = default;

    // Stores the value and reports the change of "Active"; the current
    // value changes nothing.
    virtual void SetActive(bool active);
    virtual bool IsActive() { return m_Active; }
    virtual bool IsVisibleAndActive() { return IsActive() && IsVisible(); }

private:
    bool m_Active = true;  // "Active"
};

}  // namespace zk

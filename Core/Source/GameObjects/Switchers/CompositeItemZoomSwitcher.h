#pragma once
// CCompositeItemZoomSwitcher: the zoom switcher an inventory item made of
// parts creates on itself: it opens the item's zoom and keeps the inventory
// bar open while that zoom is open; pointed at by a hint, it shows its item
// in the bar.

#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"

#include <memory>

namespace zk {

class CItem;

class CCompositeItemZoomSwitcher : public CZoomSwitcher {
    ZK_RTTI_CLASS(CCompositeItemZoomSwitcher)

public:
    // The suffix of its name after the item's.
    static constexpr const char* kNameSuffix = "_CompositeItemZoomSwitcher";

    CCompositeItemZoomSwitcher() noexcept = default;

    // --- Operations added by the class ---
    // The inventory bar stays open while keep is set.
    virtual void SetInventoryKeptOpen(bool keep);

    // The item that made the switcher, kept weakly.
    void SetOwnerItem(const std::shared_ptr<CItem>& item);
    std::shared_ptr<CItem> GetOwnerItem() const { return m_OwnerItem.lock(); }

    // --- Inherited operations ---
    void SwitchToTarget() override;
    void OnContentHidden() override;
    // A hint on the switcher shows its item in the bar.
    void OnContentChanged() override;

private:
    std::weak_ptr<CItem> m_OwnerItem;
};

}  // namespace zk

#pragma once
// CCompositeItemZoomSwitcher: the switcher an inventory slot gets for a
// composite item still being assembled: it opens the item's zoom when the
// slot is clicked. Least form: the item and the zoom it opens; the rest
// comes with the zoom switchers' own issue.

#include "Core/Source/GameObjects/Map/ZoomSwitcher.h"

#include <memory>

namespace zk {

class CCompositeItemZoomSwitcher : public CZoomSwitcher {
    ZK_RTTI_CLASS(CCompositeItemZoomSwitcher)

public:
    CCompositeItemZoomSwitcher() noexcept = default;

    void SetItem(const std::shared_ptr<CWidget>& item) { m_Item = item; }
    std::shared_ptr<CWidget> GetSwitcherItem() const { return m_Item.lock(); }
    // The zoom it opens ("Target").
    void SetZoom(const std::shared_ptr<CWidget>& zoom) { m_Target = zoom; }

private:
    std::weak_ptr<CWidget> m_Item;
};

}  // namespace zk

#pragma once
// CCompositeItemZoomSwitcher: the zoom switcher a composite item still being
// assembled gets in its inventory slot: clicking the slot opens the item's
// target zoom through it. It keeps its owner item weakly. Least form: the
// owner item and the zoom it opens; keeping the bar open while the zoom is
// open and the hint presentation come with the zoom switchers' own issue.

#include "Core/Source/GameObjects/Map/ZoomSwitcher.h"

#include <memory>

namespace zk {

class CItem;
class CZoomContent;

class CCompositeItemZoomSwitcher : public CZoomSwitcher {
    ZK_RTTI_CLASS(CCompositeItemZoomSwitcher)

public:
    CCompositeItemZoomSwitcher() noexcept = default;

    // The item that made the switcher (kept weakly: the item outlives its
    // slot's switcher, not the other way round).
    void SetOwnerItem(const std::shared_ptr<CItem>& item);
    std::shared_ptr<CItem> GetOwnerItem() const { return m_OwnerItem.lock(); }
    // The zoom it opens ("Target").
    void SetZoom(const std::shared_ptr<CZoomContent>& zoom);

private:
    std::weak_ptr<CItem> m_OwnerItem;
};

}  // namespace zk

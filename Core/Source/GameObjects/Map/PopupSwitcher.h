#pragma once
// CPopupSwitcher: a zoom switcher that opens its zoom as a pop-up beside the
// object it is used from. Least form: the registered class the HUD's
// "MG guidelines popup switcher" names; its placement of the pop-up comes
// with the other zoom switchers.

#include "Core/Source/GameObjects/Map/ZoomSwitcher.h"

namespace zk {

class CPopupSwitcher : public CZoomSwitcher {
    ZK_RTTI_CLASS(CPopupSwitcher)

public:
    CPopupSwitcher() noexcept = default;
};

}  // namespace zk

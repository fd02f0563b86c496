#pragma once
// CFullscreenZoomSwitcher: a location switcher whose target is a whole
// hierarchy shown as a full-screen zoom; the zoom's expiry counter lives in
// the full-screen zoom logic, which deactivates this switcher when the
// counter runs out. This form keeps its own field; the use on items and the
// glimmer switch-off come with the rest of the switchers.

#include "Core/Source/Objects/HierarchySwitcher.h"

namespace zk {

class CFullscreenZoomSwitcher : public CLocationSwitcher {
    ZK_RTTI_CLASS(CFullscreenZoomSwitcher)

public:
    CFullscreenZoomSwitcher() noexcept = default;

    bool m_TurnOffGlimmeringAfterVisit = false;  // "Turn off glimmering after visit"
};

}  // namespace zk

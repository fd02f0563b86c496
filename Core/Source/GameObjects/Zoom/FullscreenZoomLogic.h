#pragma once
// CFullscreenZoomLogic: the expiry counter of a full-screen zoom (a zoom that
// is a whole hierarchy of its own, opened by a full-screen zoom switcher).
// The decrement-zoom-counter action runs it down; at 0 it fires "OnExpired",
// deactivates its switcher and leaves through the hierarchy's first back
// switcher.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CFullscreenZoomSwitcher;

class CFullscreenZoomLogic : public CHierarchyObject {
    ZK_RTTI_CLASS(CFullscreenZoomLogic)

public:
    CFullscreenZoomLogic() noexcept = default;

    // A positive counter goes down by one; reaching 0 ends the zoom.
    void DecExpiredCounter();
    // The hint search's form: at exactly 1, the "OnExpired" actions fire.
    void FakeDecExpiredCounter();

    reference_ptr<CFullscreenZoomSwitcher> m_Switcher;  // "Switcher"
    int32_t m_ExpiredCounter = -1;                      // "Expired Counter"
};

}  // namespace zk

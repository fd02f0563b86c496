#pragma once
// CZoomSwitcher: a scene object that opens a zoom content. Least form: the
// switch that the switch action calls, with "Target" and "OnCloseUp"; the
// conditions, cursor, glow, item dragging and the content's expiry come
// with the zoom switcher's own issue (which also narrows "Target" to the
// zoom content class).

#include "Core/Source/GameObjects/GameObject.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CZoomSwitcher : public CGameObject {
    ZK_RTTI_CLASS(CZoomSwitcher)

public:
    CZoomSwitcher() noexcept = default;

    // Opens the target (shows it) unless it is missing or already shown,
    // then fires "OnCloseUp". Reflected "SwitchToTarget".
    virtual void SwitchToTarget();

    reference_ptr<CWidget> m_Target;  // "Target"
};

}  // namespace zk

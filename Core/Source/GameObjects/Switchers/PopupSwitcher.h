#pragma once
// CPopupSwitcher: a zoom switcher whose content is a pop-up (a note, a
// photograph) that flies up from the switcher and back: it sets the flight's
// vanishing point, start size and rotation in the content's show
// parameters, may fade itself out once picked, takes no inventory items and
// is no special hint target.

#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CPopupSwitcher : public CZoomSwitcher {
    ZK_RTTI_CLASS(CPopupSwitcher)

public:
    CPopupSwitcher() noexcept = default;

    // --- Inherited operations ---
    void SwitchToTarget() override;
    bool AcceptsItems() override { return false; }
    int32_t GetCursorType() override { return m_Cursor; }
    void OnCreate(bool loading) override;
    void OnItemDragEnter(const std::shared_ptr<CWidget>&, SDragGestureEventInfo*) override {}
    bool IsSpecialTarget() override { return false; }
    // The hide target, start size and rotation, and the pop-up flag.
    void OnPopupAnchorMoved(SZoomShowParams& params) override;
    // The hint's use: "OnCloseUp" when the target is set.
    void FireUseActions() override;

    // --- Fields ---
    reference_ptr<CWidget> m_HideTarget;  // "Zoom Params" / "Hide Target"
    float m_StartRotation = 0.0f;         // "Zoom Params" / "Start Rotation"
    float m_StartWidth = 0.0f;            // "Zoom Params" / "Start Width"
    float m_StartHeight = 0.0f;           // "Zoom Params" / "Start Height"
    bool m_UseCustomSize = true;          // "Zoom Params" / "Use Custom Size"
    bool m_FadeOnPick = true;             // "Fade On Pick"
    int32_t m_Cursor = kDefaultCursorType;  // "Cursor"
};

}  // namespace zk

#pragma once
// CSetSceneScrollerAction: switches a scene scroller's drag input and
// constant centring, asks it to centre (on "Target Widget" when given) and
// fires its "On Finished Actions" once the scroller reports
// "OnScrollFinished"; the connection lasts until that report.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>

namespace zk {

class CSceneScroller;
class CWidget;
struct SEventCallInfo;

class CSetSceneScrollerAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetSceneScrollerAction)

public:
    // "AutoScrolling" values.
    static constexpr int32_t kAutoScrollingUnchanged = 0;
    static constexpr int32_t kAutoScrollingOn = 1;
    static constexpr int32_t kAutoScrollingOff = 2;

    CSetSceneScrollerAction() = default;

    // Bound to the scroller's "OnScrollFinished" while a centring runs.
    void OnActionEnded(const SEventCallInfo& info);
    void FireFinishedActions();

    reference_ptr<CSceneScroller> m_TargetScroller;  // "Target Scroller"
    reference_ptr<CWidget> m_TargetWidget;           // "Target Widget"
    bool m_DisableScrolling = false;                 // "Disable Scrolling"
    int32_t m_AutoScrolling = kAutoScrollingUnchanged;  // "AutoScrolling"

protected:
    // False without a scroller.
    bool DoFireAction() override;
};

}  // namespace zk

#pragma once
// CStrategyGuidePopupSwitcher: one image slot of a strategy guide page. It
// shows a step image's thumbnail; used, it gives its pop-up the full-size
// image before opening it.

#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"

#include <string>

namespace zk {

class CStrategyGuidePopupSwitcher : public CPopupSwitcher {
    ZK_RTTI_CLASS(CStrategyGuidePopupSwitcher)

public:
    CStrategyGuidePopupSwitcher() noexcept = default;
    ~CStrategyGuidePopupSwitcher() override;

    const std::string& GetImageName() const { return m_ImageName; }
    void SetImageName(const std::string& name) { m_ImageName = name; }

    void SwitchToTarget() override;

private:
    // The full-size image of the thumbnail shown.
    std::string m_ImageName;
};

}  // namespace zk

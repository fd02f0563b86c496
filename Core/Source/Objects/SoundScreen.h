#pragma once
// CSoundScreen: a start-up screen whose content is data. Entering it fires
// "OnStart", or "OnSkip" when it is to be shown only once and the profiles
// say it was shown; any click fires "OnEnd".

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CSoundScreen : public CWidget {
    ZK_RTTI_CLASS(CSoundScreen)

public:
    CSoundScreen() noexcept = default;

    void EnterLocation() override;
    void MouseClick(int32_t kind, const vec2& position) override;

    bool IsShowScreenOnlyOnce() const { return m_ShowScreenOnlyOnce; }

private:
    bool m_ShowScreenOnlyOnce = false;  // "Show Screen Only Once"
};

}  // namespace zk

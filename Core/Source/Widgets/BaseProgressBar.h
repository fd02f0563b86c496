#pragma once
// CBaseProgressBar: the progress value (0 to 1) that every progress widget
// shows in its own way.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CBaseProgressBar : public CWidget {
    ZK_RTTI_CLASS(CBaseProgressBar)
public:
    CBaseProgressBar() = default;

    // Kept within [0, 1]; the bar is refreshed.
    virtual void SetValue(float value);
    // How a kind of bar shows a new value; the base shows nothing.
    virtual void RefreshProgress() {}
    float GetValue() const { return m_Value; }

private:
    float m_Value = 0.0f;
};

}  // namespace zk

#pragma once
// CBaseProgressBar: the progress value (0 to 1) that every progress widget
// shows in its own way, and the "OnDone" action list run whenever a change
// leaves the value at exactly 1. The kinds (bar, pie, scenario) react in
// RefreshProgress.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CBaseProgressBar : public CWidget {
    ZK_RTTI_CLASS(CBaseProgressBar)
public:
    CBaseProgressBar() = default;

    // Stores the value and announces the change of "Value", whose rules keep
    // it within [0, 1], refresh the bar and run "OnDone" at 1.
    virtual void SetValue(float value);
    // How a kind of bar shows a new value; the base shows nothing.
    virtual void RefreshProgress() {}
    float GetValue() const { return m_Value; }

    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The value as kept: NaN reads as no progress.
    static float KeepInRange(float value);

private:
    // The rules of a changed value: range, refresh, "OnDone".
    void OnValueChanged();

    float m_Value = 0.0f;  // "Value"
};

}  // namespace zk

#pragma once
// CWidgetFader: fades a widget's colour alpha in or out over a duration on
// its behalf. While it runs the widget takes no input and a panel drawn
// opaque (blend mode 0) is drawn blended; both come back at the end, when
// the widget's fade-finished handling runs and then the completion
// callbacks. The widget owns it and steps it from its update; the fader
// holds the widget weakly and does nothing once it is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zk {

class CWidget;

class CWidgetFader {
public:
    CWidgetFader(const std::shared_ptr<CWidget>& widget, float duration, bool fadeIn);

    // One fade step. A step of exactly 0 s changes nothing; the end is
    // noticed one step after the alpha reached its limit.
    void Update(float dt);
    // Jumps to the final alpha and runs the end step.
    void Finish();
    // The end step; nothing once the fade has ended.
    void End(bool fadeIn);

    bool IsActive() const { return m_Active; }
    bool IsFadeIn() const { return m_FadeIn; }
    float GetSpeed() const { return m_Speed; }
    // Called once, in order, when the fade ends (not when it is dropped).
    void AddCompletionCallback(std::function<void()> callback);

private:
    std::weak_ptr<CWidget> m_Widget;
    float m_Speed = 0.0f;  // alpha per second, negative when fading out
    bool m_Active = true;
    bool m_SavedEnabled = true;
    int32_t m_SavedAlphaMode = 0;  // panels only ("Alpha Blend Mode")
    bool m_HasAlphaMode = false;
    bool m_FadeIn = false;
    std::vector<std::function<void()>> m_CompletionCallbacks;
};

}  // namespace zk

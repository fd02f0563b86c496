#include "Core/Source/Objects/WidgetFader.h"

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"
#include "Core/Source/Widgets/WidgetNames.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

constexpr float kShortestFadeDuration = 0.0001f;

// A panel's blend mode property; empty for widgets without one.
std::shared_ptr<IProperty> AlphaModeProperty(CWidget& widget) { return widget.GetPropertyByName(kAlphaBlendModeField); }

}  // namespace

CWidgetFader::CWidgetFader(const std::shared_ptr<CWidget>& widget, float duration, bool fadeIn)
    : m_Widget(widget), m_FadeIn(fadeIn) {
    if (!widget) {
        m_Active = false;
        return;
    }
    const float alpha = widget->GetColor().a;
    const float remaining = fadeIn ? 1.0f - alpha : alpha;
    // Written so that NaN durations take the shortest one too.
    if (!(duration > kShortestFadeDuration)) duration = kShortestFadeDuration;
    m_Speed = remaining > 0.0f ? remaining / duration : 1.0f;
    if (!fadeIn) m_Speed = -m_Speed;

    m_SavedEnabled = widget->IsEnabled();
    if (std::shared_ptr<IProperty> mode = AlphaModeProperty(*widget)) {
        uint32_t saved = 0;
        mode->GetUInt32(saved);
        m_SavedAlphaMode = static_cast<int32_t>(saved);
        m_HasAlphaMode = true;
        // An opaque panel could not show its alpha.
        if (m_SavedAlphaMode == 0) mode->SetUInt32(1);
    }
    widget->SetEnabled(false);
    if (fadeIn) widget->Show();
}

void CWidgetFader::AddCompletionCallback(std::function<void()> callback) {
    if (callback) m_CompletionCallbacks.push_back(std::move(callback));
}

void CWidgetFader::Update(float dt) {
    if (dt == 0.0f || !m_Active) return;
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return;
    color tint = widget->GetColor();
    // The limit reached in the previous step ends the fade now.
    if (m_FadeIn ? tint.a >= 1.0f : tint.a <= 0.0f) {
        End(m_FadeIn);
        return;
    }
    tint.a = std::clamp(tint.a + m_Speed * dt, 0.0f, 1.0f);
    widget->SetColor(tint);
}

void CWidgetFader::Finish() {
    if (!m_Active) return;
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return;
    color tint = widget->GetColor();
    tint.a = m_FadeIn ? 1.0f : 0.0f;
    widget->SetColor(tint);
    End(m_FadeIn);
}

void CWidgetFader::End(bool fadeIn) {
    if (!m_Active) return;
    const std::shared_ptr<CWidget> widget = m_Widget.lock();
    if (!widget) return;
    m_Active = false;
    if (!fadeIn) widget->Hide();
    if (m_HasAlphaMode)
        if (std::shared_ptr<IProperty> mode = AlphaModeProperty(*widget))
            mode->SetUInt32(static_cast<uint32_t>(m_SavedAlphaMode));
    widget->SetEnabled(m_SavedEnabled);

    // The handlers below may start another fade, which replaces and deletes
    // this fader: nothing of it is touched after them.
    std::vector<std::function<void()>> callbacks = std::move(m_CompletionCallbacks);
    m_CompletionCallbacks.clear();
    if (fadeIn) {
        widget->FireTrigger("OnFadeInFinished");
        widget->OnFadeInFinished();
    } else {
        widget->FireTrigger("OnFadeOutFinished");
        widget->OnFadeOutFinished();
    }
    for (std::function<void()>& callback : callbacks) callback();
}

}  // namespace zk

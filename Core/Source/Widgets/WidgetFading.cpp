// The widget's fades: a widget fader made per fade, stepped by the widget's
// update and deleted once it stopped.

#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {
namespace {

// Fade handlers that start fades again (a blink from the two end events)
// are followed this many times when fades are finished at once.
constexpr int kMaxChainedFinishes = 16;

}  // namespace

void CWidget::FadeIn(float seconds) {
    FinishFade();
    std::shared_ptr<CWidget> self = std::static_pointer_cast<CWidget>(GetSelf());
    if (!self) {
        LogWarning(__FILE__, __LINE__, "zk::CWidget::FadeIn", 0, "Widget %s is not shared, cannot fade",
                   GetName().c_str());
        return;
    }
    m_Fader = std::make_unique<CWidgetFader>(self, seconds, true);
}

void CWidget::FadeOut(float seconds) {
    FinishFade();
    std::shared_ptr<CWidget> self = std::static_pointer_cast<CWidget>(GetSelf());
    if (!self) {
        LogWarning(__FILE__, __LINE__, "zk::CWidget::FadeOut", 0, "Widget %s is not shared, cannot fade",
                   GetName().c_str());
        return;
    }
    m_Fader = std::make_unique<CWidgetFader>(self, seconds, false);
}

bool CWidget::IsFading() const { return m_Fader && m_Fader->IsActive(); }

void CWidget::FinishFade() {
    // The fader leaves the widget before it finishes: its end handlers may
    // start a new fade, which is then finished in turn, so that every fader
    // gives back the input and blend state it took.
    for (int round = 0; m_Fader; ++round) {
        if (round == kMaxChainedFinishes) {
            LogWarning(__FILE__, __LINE__, "zk::CWidget::FinishFade", 0,
                       "Fade handlers of %s keep starting fades; the last one is dropped", GetName().c_str());
            m_Fader.reset();
            break;
        }
        std::unique_ptr<CWidgetFader> finishing = std::move(m_Fader);
        finishing->Finish();
    }
}

void CWidget::ReleaseFader() { m_Fader.reset(); }

CWidgetFader* CWidget::GetFader() const { return m_Fader.get(); }

void CWidget::StepFadeAndHighlight(float dt) {
    if (m_Fader) {
        // Out of the widget while it steps: a handler of its end may start
        // or drop fades without deleting the fader under its own call.
        std::unique_ptr<CWidgetFader> stepping = std::move(m_Fader);
        stepping->Update(dt);
        if (!m_Fader && stepping->IsActive()) m_Fader = std::move(stepping);
    }
    if (m_Highlighter) m_Highlighter->Update(dt);
}

}  // namespace zk

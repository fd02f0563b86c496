// The widget's highlight: a widget highlighter that grows, pulses and, when
// ended, shrinks before the timer "EndingHighlighter" calls
// "HighlighterEnded". The widget's visible descendant widgets are highlighted
// with it.

#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/Widgets/Widget.h"

#include <vector>

namespace zk {
namespace {

constexpr const char* kEndingTimer = "EndingHighlighter";
constexpr const char* kEndedMethod = "HighlighterEnded";

// The widgets below the object, depth first (through children that are not
// widgets too).
void CollectDescendantWidgets(CHierarchyObject& object, std::vector<std::shared_ptr<CWidget>>& widgets) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (CWidget* widget = CWidget::From(child))
            if (std::shared_ptr<CWidget> held = std::static_pointer_cast<CWidget>(widget->GetSelf()))
                widgets.push_back(std::move(held));
        CollectDescendantWidgets(*child, widgets);
    }
}

}  // namespace

void CWidget::StartHighlighter(bool transform) {
    SHighlighterSettings settings;
    settings.Transform = transform;
    // The base form, not an override: classes that override one form add
    // to it, and the bool form must not run their settings form as well.
    CWidget::StartHighlighter(settings);
}

void CWidget::StartHighlighter(const SHighlighterSettings& settings) {
    KillTimer(kEndingTimer);
    std::shared_ptr<CWidget> self = std::static_pointer_cast<CWidget>(GetSelf());
    if (!self) return;
    if (m_Highlighter && m_Highlighter->MatchesWidgetTexture()) {
        m_Highlighter->StartGrowing();
    } else {
        // The old one gives back the scale and rotation before the new one
        // saves them.
        m_Highlighter.reset();
        m_Highlighter = std::make_unique<CWidgetHighlighter>(self, settings);
    }
    std::vector<std::shared_ptr<CWidget>> descendants;
    CollectDescendantWidgets(*this, descendants);
    std::vector<std::weak_ptr<CWidget>> highlighted;
    for (const std::shared_ptr<CWidget>& widget : descendants) {
        if (!widget->IsVisible()) continue;
        widget->StartHighlighter(false);
        highlighted.push_back(widget);
    }
    // A child's highlight may have ended this one's (through its handlers).
    if (m_Highlighter) m_Highlighter->GetHighlightedChildren() = std::move(highlighted);
}

void CWidget::EndHighlighter(bool immediately) {
    if (!m_Highlighter) return;
    // Copied: ending a child may run code that ends or restarts this one.
    const std::vector<std::weak_ptr<CWidget>> children = m_Highlighter->GetHighlightedChildren();
    for (const std::weak_ptr<CWidget>& weak : children)
        if (std::shared_ptr<CWidget> child = weak.lock()) child->EndHighlighter(immediately);
    if (!m_Highlighter) return;
    if (immediately) {
        KillTimer(kEndingTimer);
        HighlighterEnded();
        return;
    }
    m_Highlighter->StartShrinking();
    // Outside a running hierarchy no timer can run: the highlight ends now.
    if (!SetTimer(kEndingTimer, kEndedMethod, m_Highlighter->GetRemainingTime(), true, false, false))
        HighlighterEnded();
}

bool CWidget::HasHighlighter() const { return m_Highlighter != nullptr; }

float CWidget::GetHighlighterRemainingTime() const { return m_Highlighter ? m_Highlighter->GetRemainingTime() : 0.0f; }

void CWidget::HighlighterEnded() { m_Highlighter.reset(); }

}  // namespace zk

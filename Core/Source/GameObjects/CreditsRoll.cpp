// CCredits: the rebuild of the column, one clone of a style's template per
// line, its labels grown to their lines or its panels fitted to the line's
// image, stacked from "Start position" downwards.

#include "Core/Source/GameObjects/Credits.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// What a label's lines need besides their own height: the rest of the
// clone keeps its margin around it.
constexpr float kLabelExtraHeight = 10.0f;

template <class T>
std::vector<std::shared_ptr<T>> CollectOf(CWidget& widget) {
    std::vector<std::shared_ptr<T>> found;
    std::shared_ptr<IHierarchyObjectCollection> objects = widget.CollectChildren(T::GetStaticTypeInfo());
    for (int i = 0; objects && i < objects->GetCount(); ++i) {
        CHierarchyObject* held = CHierarchyObject::From(objects->GetObject(i));
        if (std::shared_ptr<T> typed = held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr)
            found.push_back(std::move(typed));
    }
    return found;
}

// The panels show the line's image at its size; the clone grows with them.
// A panel without width or height gives no scale and keeps its geometry.
void FillPanels(CWidget& clone, const std::vector<std::shared_ptr<CPanel>>& panels, const std::string& image) {
    for (const std::shared_ptr<CPanel>& panel : panels) {
        const vec2 position = panel->GetPosition();
        const float w0 = panel->GetWidth();
        const float h0 = panel->GetHeight();
        panel->SetTextureName(image);
        panel->FitToFrame();
        if (w0 == 0.0f || h0 == 0.0f) continue;
        const float w1 = panel->GetWidth();
        const float h1 = panel->GetHeight();
        const vec2 pivot = panel->GetPivot();
        panel->SetPivot(vec2{pivot.x * w1 / w0, pivot.y});
        panel->SetPosition(vec2{position.x, position.y * h1 / h0});
        clone.SetHeight(clone.GetHeight() * h1 / h0);
    }
}

// The labels take the line's text and the height of the lines it wraps to.
void FillLabels(CWidget& clone, const std::vector<std::shared_ptr<CBaseLabel>>& labels, const std::string& text) {
    for (const std::shared_ptr<CBaseLabel>& label : labels) {
        const float margin = clone.GetHeight() - label->GetHeight();
        label->SetCaption(text);
        const auto lines = static_cast<float>(label->GetLineCount());
        label->SetHeight(lines * (label->GetLineSpacing() + label->GetLineHeight()) + kLabelExtraHeight);
        clone.SetHeight(label->GetHeight() + margin);
    }
}

}  // namespace

std::vector<std::shared_ptr<CBaseLabel>> CCredits::CollectLabels(CWidget& widget) {
    return CollectOf<CBaseLabel>(widget);
}

std::vector<std::shared_ptr<CPanel>> CCredits::CollectPanels(CWidget& widget) { return CollectOf<CPanel>(widget); }

void CCredits::RemoveAllChildren() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    while (uint32_t count = GetChildCount()) {
        HierarchyObjectPtr child = GetChild(0);
        if (hierarchy)
            hierarchy->DestroyObject(child);
        else
            RemChild(0u);
        // A child the hierarchy does not hold would stay: only detach it.
        if (GetChildCount() == count) RemChild(0u);
        if (GetChildCount() == count) break;
    }
}

std::shared_ptr<CWidget> CCredits::AddLine(const SLine& line) {
    std::shared_ptr<CWidget> style = GetStyleTemplate(line.style);
    if (!style) {
        LogWarning(__FILE__, __LINE__, "zk::CCredits::Show", 0, "Not initiated style!");
        return nullptr;
    }
    std::shared_ptr<CWidget> clone = CloneObject<CWidget>(style, GetSelf());
    if (!clone) {
        LogWarning(__FILE__, __LINE__, "zk::CCredits::Show", 0, "Can not clone object!");
        return nullptr;
    }
    if (line.style == kIMG)
        FillPanels(*clone, CollectPanels(*clone), line.text);
    else
        FillLabels(*clone, CollectLabels(*clone), line.text);
    return clone;
}

void CCredits::Show() {
    RemoveAllChildren();
    std::shared_ptr<CWidget> previous;
    for (const SLine& line : m_Lines) {
        std::shared_ptr<CWidget> clone = AddLine(line);
        if (!clone) continue;
        // Only the first clone takes the x of "Start position".
        if (previous)
            clone->SetPosition(vec2{0.0f, previous->GetPosition().y + previous->GetHeight()});
        else
            clone->SetPosition(m_StartPosition);
        previous = clone;
    }
    if (previous) SetHeight(previous->GetPosition().y + previous->GetHeight() + m_EndOffset);
}

}  // namespace zk

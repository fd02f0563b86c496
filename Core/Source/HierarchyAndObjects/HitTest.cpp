#include "Core/Source/HierarchyAndObjects/HitTest.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {
namespace {

// Whether the pointer may reach the widget now: its input is on and the
// input system's active-widgets filter (when there is an input object)
// accepts it.
bool TakesInput(CWidget* widget) {
    if (!widget->IsInputEnabled()) return false;
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (!manager) return true;
    HierarchyObjectPtr self = widget->GetObjectSelf();
    if (!self) return true;
    return manager->GetActiveWidgetsFilter()->IsWidgetActive(std::shared_ptr<CWidget>(self, widget));
}

}  // namespace

const std::string& GetGameContentSuffix(int contentKind) {
    static const std::string standard = "_SE";
    static const std::string collectors = "_CE";
    static const std::string extras = "_Extras";
    static const std::string none;
    switch (contentKind) {
        case 0:
            return standard;
        case 1:
            return collectors;
        case 2:
            return extras;
        default:
            return none;
    }
}

HierarchyObjectPtr CHierarchyObject::FindObjectAt(const vec2& position, bool force, bool& hit) {
    const bool candidate = CanHaveChildren(position);
    // Later children are drawn above earlier ones, so they are asked first.
    for (size_t i = m_Children.size(); i-- > 0;) {
        if (i >= m_Children.size()) continue;
        CHierarchyObject* child = m_Children[i];
        if (!force && (!child->IsVisible() || !child->IsEnabled())) {
            // Hidden: transparent. Visible but disabled: it swallows the
            // point unless it is a widget that would not take input anyway.
            if (!child->IsVisible() || !child->CanHaveChildren(position)) continue;
            CWidget* widget = CWidget::From(child);
            if (!widget || TakesInput(widget)) {
                hit = true;
                return HierarchyObjectPtr();
            }
            continue;
        }
        HierarchyObjectPtr found = child->FindObjectAt(position, force, hit);
        if (hit) return found;
    }
    CWidget* widget = CWidget::From(this);
    if (!candidate || !widget) {
        hit = false;
        return HierarchyObjectPtr();
    }
    if (!TakesInput(widget)) return HierarchyObjectPtr();
    hit = true;
    return GetObjectSelf();
}

void CHierarchyObject::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    std::shared_ptr<IProperty> fontProperty = GetPropertyByName("Font Name");
    if (!fontProperty) return;
    std::string fontName;
    fontProperty->GetString(fontName);
    const int32_t count = GetPropertyCount();
    for (int32_t i = 0; i < count; ++i) {
        if (GetPropertyKind(i) != kTextKeyPropertyKind) continue;
        std::shared_ptr<IProperty> property = GetProperty(i);
        if (!property) continue;
        std::string text;
        property->GetString(text);
        out.emplace_back(fontName, text);
    }
}

bool CHierarchyObject::GetTextFontName(const std::string&, int, std::vector<std::string>& fontNames, std::string&) {
    const int32_t count = GetPropertyCount();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProperty> property = GetProperty(i);
        if (!property || property->GetName() != "Font Name") continue;
        std::string fontName;
        property->GetString(fontName);
        fontNames.push_back(fontName);
        return true;
    }
    return false;
}

}  // namespace zk

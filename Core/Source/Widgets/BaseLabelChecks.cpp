// What tools ask of a label: the characters its fonts need, the editor
// check and the fields of older files.

#include "Core/Source/Widgets/BaseLabel.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <set>

namespace zk {
namespace {

bool IsWhole(const vec2& value) { return value.x == std::floor(value.x) && value.y == std::floor(value.y); }

// The editor check's report: a title and a text about the object.
void ReportLabelCheck(const char* title, const std::string& text) { ZK_LOG_WARNING(0, "%s: %s", title, text.c_str()); }

}  // namespace

void CBaseLabel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    // Clamped text may be drawn by any label down the chain. A chain that
    // loops back is followed only up to its first repeat.
    std::set<const CBaseLabel*> visited{this};
    for (std::shared_ptr<CBaseLabel> next = GetNextLabel(); next; next = next->GetNextLabel()) {
        if (!visited.insert(next.get()).second) break;
        out.emplace_back(next->GetFont(), m_Caption);
    }
    CWidget::GatherFontTexts(out);
}

bool CBaseLabel::Validate(const HierarchyObjectPtr& object) {
    std::string text = GetPath() + " reason:";
    const size_t bare = text.size();
    if (!IsWhole(GetPosition())) text += " Position";
    if (!IsWhole(GetPivot())) text += " Pivot";
    if (text.size() != bare) ReportLabelCheck("Non-integer values", text);
    const bool spacingUsed = m_LineSpacing != 0.0f;
    if (spacingUsed) ReportLabelCheck("Deprecated \"Line Spacing\" param used in label", GetPath());
    const bool alignNone = m_VerticalAlign == EVerticalAlign::None;
    if (alignNone) ReportLabelCheck("Deprecated Vertical Align value \"None\" in label", GetPath());
    const bool inherited = CWidget::Validate(object);
    return inherited && !spacingUsed && !alignNone;
}

void CBaseLabel::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    if (name == "Background") {
        ZK_LOG_WARNING(0, "Background in Label is deprecated! Use LabelWithBackground instead! Object %s",
                       GetPath().c_str());
    } else if (name == "Adjust Width") {
        ZK_LOG_WARNING(0, "Adjust Width in Label is deprecated! Object %s", GetPath().c_str());
    }
    // The value is dropped; the field stays unhandled for the base.
    CWidget::LoadMissingField(name, group, value);
}

}  // namespace zk

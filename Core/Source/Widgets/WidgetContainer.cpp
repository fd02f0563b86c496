// The widget container's class definition, its wiring to the listed
// widgets and the equal distribution.

#include "Core/Source/Widgets/WidgetContainer.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CWidgetContainer, CPanel, 0)

namespace {

const char* const kContainerDistributeCommand = "Distribute";
const char* const kContainerAccessChanged = "OnAccessChanged";
const char* const kContainerDistributeFunction = "EqualDistribution";

}  // namespace

bool CWidgetContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWidgetContainer;
    FieldTable<C> fields(type);
    fields.Field("Widgets:", &C::m_Widgets);
    fields.Field("Distribution Align", &C::m_DistributionAlign, kFieldNamedValues).DropDown(nullptr);
    fields.Plain("", kContainerDistributeCommand, kFieldCommandButton);
    DeclareFunction(type, kContainerDistributeFunction, &C::EqualDistribution);
    return true;
}

CWidgetContainer::~CWidgetContainer() = default;

void CWidgetContainer::CollectVisibleMembers(std::vector<std::shared_ptr<CWidget>>& out) const {
    out.reserve(m_Widgets.size());
    for (const reference_ptr<CWidget>& entry : m_Widgets)
        if (std::shared_ptr<CWidget> widget = entry.lock(); widget && widget->IsVisible())
            out.push_back(std::move(widget));
}

void CWidgetContainer::EqualDistribution() {
    std::vector<std::shared_ptr<CWidget>> members;
    CollectVisibleMembers(members);
    if (members.empty()) return;
    const bool alongHeight = m_DistributionAlign == kAlongHeight;
    float occupied = 0.0f;
    for (const std::shared_ptr<CWidget>& widget : members)
        occupied += alongHeight ? widget->GetHeight() : widget->GetWidth();
    const float room = alongHeight ? GetHeight() : GetWidth();
    // Widgets that do not fit are packed edge to edge from the start.
    const float gap = std::max(0.0f, (room - occupied) / static_cast<float>(members.size() + 1));
    float cursor = 0.0f;
    for (const std::shared_ptr<CWidget>& widget : members) {
        const float start = cursor + gap;
        const vec2& pivot = widget->GetPivot();
        const vec2 absolute = widget->GetPositionAbsolute();
        if (alongHeight) {
            const vec2 global = widget->ParentToGlobal(vec2{0.0f, start + pivot.y}, false);
            widget->SetPositionAbsolute(vec2{absolute.x, global.y});
            cursor = start + widget->GetHeight();
        } else {
            const vec2 global = widget->ParentToGlobal(vec2{start + pivot.x, 0.0f}, false);
            widget->SetPositionAbsolute(vec2{global.x, absolute.y});
            cursor = start + widget->GetWidth();
        }
    }
}

void CWidgetContainer::OnLoad() {
    CPanel::OnLoad();
    if (IsEditorMode()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const reference_ptr<CWidget>& entry : m_Widgets)
        if (const std::shared_ptr<CWidget> widget = entry.lock())
            widget->ConnectUniqueTriggerTo(kContainerAccessChanged, self, kContainerDistributeFunction);
}

void CWidgetContainer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (field && field->GetName() == kContainerDistributeCommand) EqualDistribution();
}

void CWidgetContainer::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    if (!IsEditorMode()) EqualDistribution();
}

}  // namespace zk

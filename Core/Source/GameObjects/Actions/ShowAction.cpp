#include "Core/Source/GameObjects/Actions/ShowAction.h"

#include "Core/Source/GameObjects/Actions/WidgetTargets.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CShowAction, CActionLogic, 0)

namespace {
const SWidgetTargetMessages kShowMessages = {
    "Show Action: '%s' could not lock some of its targets (wrong GUID or incorrect content).",
    "Show Action '%s', has targets but will show parent object, this is probably an error."};
}  // namespace

bool CShowAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CShowAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Bit("Do fade", &C::m_BoolFields, kDoFadeBit);
    fields.Bit("Set alpha to one", &C::m_BoolFields, kSetAlphaToOneBit);
    fields.Field("Fade time", &C::m_FadeTime);
    return true;
}

void CShowAction::OnCreate(bool loading) {
    CActionLogic::OnCreate(loading);
    StartWithOneTarget(loading, IsEditorMode(), m_Target);
}

bool CShowAction::DoFireAction() {
    std::vector<std::shared_ptr<CWidget>> widgets;
    CollectWidgetTargets(*this, m_Target, &kShowMessages, widgets);
    if (widgets.empty()) return false;
    for (const std::shared_ptr<CWidget>& widget : widgets) ShowWidget(*widget);
    return true;
}

void CShowAction::ShowWidget(CWidget& widget) {
    const bool sameHierarchy = IsOnActionHierarchy(*this, widget);
    if (IsFadeOn() && !sameHierarchy)
        LogWarning(__FILE__, __LINE__, "zk::CShowAction::DoFireAction", 1,
                   "ShowAction: %s is trying to show %s - that object is on different hierarchy! Ignoring fade time!",
                   GetPath().c_str(), widget.GetPath().c_str());
    if (IsFadeOn() && sameHierarchy) {
        if (!widget.IsVisible() && !widget.IsFading()) {
            color transparent = widget.GetColor();
            transparent.a = 0.0f;
            widget.SetColor(transparent);
        }
        widget.FadeIn(m_FadeTime);
        return;
    }
    widget.Show();
    if (!widget.IsFading() && IsSetAlphaToOne()) widget.SetAlpha(1.0f);
}

bool CShowAction::IsGameProgressionAction() {
    std::vector<std::shared_ptr<CWidget>> widgets;
    CollectWidgetTargets(*this, m_Target, nullptr, widgets);
    return !widgets.empty();
}

}  // namespace zk

#include "Core/Source/GameObjects/Actions/HideAction.h"

#include "Core/Source/GameObjects/Actions/WidgetTargets.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHideAction, CActionLogic, 0)

namespace {
const SWidgetTargetMessages kHideMessages = {
    "Hide Action: '%s' could not lock some of its targets (wrong GUID or incorrect content).",
    "Hide Action '%s', has targets but will hide parent object, this is probably an error."};
}  // namespace

bool CHideAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHideAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Bit("Do fade", &C::m_BoolFields, kDoFadeBit);
    fields.Field("Fade time", &C::m_FadeTime);
    return true;
}

void CHideAction::OnCreate(bool loading) {
    CActionLogic::OnCreate(loading);
    StartWithOneTarget(loading, IsEditorMode(), m_Target);
}

bool CHideAction::DoFireAction() {
    std::vector<std::shared_ptr<CWidget>> widgets;
    const bool anySet = CollectWidgetTargets(*this, m_Target, &kHideMessages, widgets);
    if (!anySet && widgets.empty()) return false;
    for (const std::shared_ptr<CWidget>& widget : widgets) HideWidget(*widget);
    return true;
}

void CHideAction::HideWidget(CWidget& widget) {
    const bool sameHierarchy = IsOnActionHierarchy(*this, widget);
    if (IsFadeOn() && !sameHierarchy)
        LogWarning(__FILE__, __LINE__, "zk::CHideAction::DoFireAction", 1,
                   "HideAction: %s is trying to hide %s - that object is on different hierarchy! Ignoring fade time!",
                   GetPath().c_str(), widget.GetPath().c_str());
    if (IsFadeOn() && sameHierarchy)
        widget.FadeOut(m_FadeTime);
    else
        widget.Hide();
}

}  // namespace zk

#include "Tests/Core/Objects/WidgetFader/WidgetFadeTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace widgetfadetest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CWFWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CWFPanel, CPanel, 0)
ZK_RTTI_IMPLEMENT(CWFEar, CHierarchyObject, 0)

bool CWFEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CWFEar::Hear);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void CWFWidget::OnFadeInFinished() {
    Journal().push_back("hook OnFadeInFinished");
    if (m_HookFade.outFromFadeIn) FadeOut(m_HookFade.seconds);
}

void CWFWidget::OnFadeOutFinished() {
    Journal().push_back("hook OnFadeOutFinished");
    if (m_HookFade.inFromFadeOut) FadeIn(m_HookFade.seconds);
}

void CWFPanel::HighlighterEnded() {
    Journal().push_back("hook HighlighterEnded");
    CPanel::HighlighterEnded();
}

bool Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event) {
    HierarchyObjectPtr ear = map.CreateObject("CWFEar", event, nullptr);
    return ear && source->ConnectTriggerTo(event, std::static_pointer_cast<CRttiClass>(ear), "Hear");
}

}  // namespace widgetfadetest

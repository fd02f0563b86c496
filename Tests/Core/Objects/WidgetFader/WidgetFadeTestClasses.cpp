#include "Tests/Core/Objects/WidgetFader/WidgetFadeTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace widgetfadetest {

ZK_RTTI_IMPLEMENT(CWFWidget, CWidget, 0)
ZK_RTTI_IMPLEMENT(CWFPanel, CPanel, 0)
ZK_RTTI_IMPLEMENT(CWFEar, CHierarchyObject, 0)

namespace {

using NoArgumentTrigger = void (*)();

// TEMPORARY until the widget class declares them itself.
template <class T>
void DeclareFadeEntries(const ClassTypeInfoPtr& type) {
    DeclareTrigger<NoArgumentTrigger>(type, "OnFadeInFinished");
    DeclareTrigger<NoArgumentTrigger>(type, "OnFadeOutFinished");
    DeclareFunction(type, "HighlighterEnded", &T::EndedByTimer);
}

}  // namespace

bool CWFWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFadeEntries<CWFWidget>(type);
    return true;
}

bool CWFPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFadeEntries<CWFPanel>(type);
    return true;
}

bool CWFEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CWFEar::Hear);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void CWFWidget::Update(float dt) {
    CWidget::Update(dt);
    StepFadeAndHighlight(dt);
}

void CWFWidget::OnFadeInFinished() {
    Journal().push_back("hook OnFadeInFinished");
    if (m_HookFade.outFromFadeIn) FadeOut(m_HookFade.seconds);
}

void CWFWidget::OnFadeOutFinished() {
    Journal().push_back("hook OnFadeOutFinished");
    if (m_HookFade.inFromFadeOut) FadeIn(m_HookFade.seconds);
}

void CWFPanel::Update(float dt) {
    CPanel::Update(dt);
    StepFadeAndHighlight(dt);
}

bool Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event) {
    HierarchyObjectPtr ear = map.CreateObject("CWFEar", event, nullptr);
    return ear && source->ConnectTriggerTo(event, std::static_pointer_cast<CRttiClass>(ear), "Hear");
}

}  // namespace widgetfadetest

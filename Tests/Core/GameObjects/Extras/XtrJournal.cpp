// The extras tests' journal, recording action and creation probe.

#include "Tests/Core/GameObjects/Extras/XtrJournal.h"

#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>
#include <cstdio>

namespace xtrtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CXtrRecordAction, zk::CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CXtrCreationProbe, zk::CWidget, 0)

namespace {

std::weak_ptr<Journal> g_xtrJournal;

void Note(const std::string& entry) {
    if (std::shared_ptr<Journal> journal = g_xtrJournal.lock()) journal->push_back(entry);
}

}  // namespace

JournalScope::JournalScope() : m_Journal(std::make_shared<Journal>()) { g_xtrJournal = m_Journal; }

JournalScope::~JournalScope() { g_xtrJournal.reset(); }

Journal JournalScope::Take() {
    Journal taken = *m_Journal;
    m_Journal->clear();
    return taken;
}

std::string FadeOf(zk::CWidget& widget) {
    const zk::CWidgetFader* fader = widget.GetFader();
    if (!fader || !fader->IsActive()) return "-";
    const std::string way = fader->IsFadeIn() ? "in " : "out ";
    // A fade not stepped yet still has all its way to go: its duration is
    // that way over its speed (the shortest fader lasts 0.0001 s).
    const float alpha = widget.GetColor().a;
    const float left = fader->IsFadeIn() ? 1.0f - alpha : alpha;
    if (!(left > 0.0f)) return way + "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", left / std::fabs(fader->GetSpeed()));
    return way + text;
}

bool CXtrRecordAction::DoFireAction() {
    const std::string& name = GetName();
    const size_t cut = name.rfind(kNameSuffix);
    const std::string event = cut == std::string::npos ? name : name.substr(0, cut);
    zk::CHierarchyObject* owner = zk::CHierarchyObject::From(GetParent());
    zk::CWidget* widget = owner ? zk::CWidget::From(owner) : nullptr;
    Note((owner ? owner->GetName() : std::string("?")) + "." + event + " actions [" +
         (widget ? FadeOf(*widget) : std::string("?")) + "]");
    return true;
}

void CXtrCreationProbe::OnLoad() {
    zk::CWidget::OnLoad();
    zk::IMorl* root = GetCore();
    Note(std::string("probe loaded, creation flag ") + (root && root->GetObjectCreationFlag() ? "raised" : "lowered"));
}

}  // namespace xtrtest

#include "Core/Source/GameObjects/Dialogs/QuestionDeleteProfileDialog.h"

#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

namespace {
const char kPlayerNamePlaceholder[] = "$(PLAYER_NAME)";
}  // namespace

ZK_RTTI_IMPLEMENT(CQuestionDeleteProfileDialog, CQuestionDialog, 0)

bool CQuestionDeleteProfileDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CQuestionDeleteProfileDialog;
    FieldTable<C> fields(type);
    fields.Field("Question Label", &C::m_QuestionLabel);
    fields.Field("Default Question", &C::m_DefaultQuestion);
    return true;
}

void CQuestionDeleteProfileDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) {
    CQuestionDialog::ShowDialog(destination, duration);
    std::shared_ptr<CLabel> label = m_QuestionLabel.lock();
    if (!label) return;
    if (m_DefaultQuestion.empty()) {
        std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
        m_DefaultQuestion = locale ? locale->Translate(label->GetCaption()) : label->GetCaption();
    }
    // The template is translated already; the name goes in afterwards as
    // plain text, so nothing a player typed is ever looked up or expanded.
    std::string text = m_DefaultQuestion;
    const size_t at = text.find(kPlayerNamePlaceholder);
    if (at != std::string::npos) {
        std::shared_ptr<CProfileDialog> profiles = CProfileDialog::GetInstance();
        text.replace(at, sizeof(kPlayerNamePlaceholder) - 1, profiles ? profiles->GetSelectedProfileName() : "");
    }
    label->SetTranslatedCaption(text);
}

void CQuestionDeleteProfileDialog::OnAccept() {
    if (std::shared_ptr<CProfileDialog> profiles = CProfileDialog::GetInstance())
        profiles->DeleteProfile(GetOwnerHierarchy());
}

}  // namespace zk

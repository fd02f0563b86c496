#include "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog.h"

#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {
const char kCorruptedNoticeSource[] = "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog";
}  // namespace

ZK_RTTI_IMPLEMENT(CInfoCorruptedProfilesDialog, CInfoDialog, 0)

bool CInfoCorruptedProfilesDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInfoCorruptedProfilesDialog> fields(type);
    fields.Field("Profile Labels", &CInfoCorruptedProfilesDialog::m_ProfileLabels)
        .Description("A list of Label objects, which will display profile names.");
    return true;
}

void CInfoCorruptedProfilesDialog::AddProfileName(const std::string& text) {
    const char* function = "zk::CInfoCorruptedProfilesDialog::AddProfileName";
    if (m_FilledCount >= static_cast<int32_t>(m_ProfileLabels.size())) {
        LogError(kCorruptedNoticeSource, __LINE__, function, 1, "Too many labels in CorruptedProfilesDialog!");
        return;
    }
    if (std::shared_ptr<CLabel> label = m_ProfileLabels[static_cast<size_t>(m_FilledCount)].lock())
        label->SetTranslatedCaption(text);  // already translated; shown as it is
    else
        LogError(kCorruptedNoticeSource, __LINE__, function, 1, "Label %d in CorruptedProfilesDialog not set!",
                 static_cast<int>(m_FilledCount));
    ++m_FilledCount;
}

void CInfoCorruptedProfilesDialog::Hide() {
    CInfoDialog::Hide();
    m_FilledCount = 0;
    for (const reference_ptr<CLabel>& reference : m_ProfileLabels)
        if (std::shared_ptr<CLabel> label = reference.lock()) label->SetTranslatedCaption(std::string());
}

void CInfoCorruptedProfilesDialog::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CInfoDialog::GatherFontTexts(out);
    for (const reference_ptr<CLabel>& reference : m_ProfileLabels) {
        std::shared_ptr<CLabel> label = reference.lock();
        if (!label) continue;
        out.emplace_back(label->GetFont(), " 0123456789");
        out.emplace_back(label->GetFont(), "CORRUPTED_PROFILE_NAME");
    }
}

}  // namespace zk

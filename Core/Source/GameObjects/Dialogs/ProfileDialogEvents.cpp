// CProfileDialog: the rows' and buttons' events, and the opening of the
// other profile dialogs.

#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/BaseLabel.h"

namespace zk {

namespace {

const char kNewProfileDialogHideMethod[] = "OnNewProfileDialogHide";

SoundInstancePtr PlayNamedSound(const std::string& name) {
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    return sounds && !name.empty() ? sounds->PlaySoundByName(name, false, true) : nullptr;
}

// The row's copy of the over effect; null where the row or the effect did not resolve.
CParticleEffect2D* OverEffectOf(const std::vector<std::shared_ptr<CParticleEffect2D>>& effects, int32_t row) {
    return row >= 0 && static_cast<size_t>(row) < effects.size() ? effects[static_cast<size_t>(row)].get() : nullptr;
}

}  // namespace

int32_t CProfileDialog::ShownRowOf(const SEventCallInfo& info) const {
    const int32_t index = FindLabelIndex(info.sender);
    std::shared_ptr<CBaseLabel> row = Row(index);
    // Rows past the profiles are blank and take no part.
    return row && !row->GetCaption().empty() ? index : -1;
}

void CProfileDialog::OnProfileLabelClick(const SEventCallInfo& info) {
    const int32_t index = ShownRowOf(info);
    if (index < 0) return;
    ClickProfileAt(index);
    PlayNamedSound(m_ProfileClickSound);
}

void CProfileDialog::OnProfileLabelEnter(const SEventCallInfo& info) {
    const int32_t index = ShownRowOf(info);
    if (index < 0) return;
    if (CParticleEffect2D* effect = OverEffectOf(m_OverEffects, index)) effect->StartEmitters();
    m_HoverSound = PlayNamedSound(m_ProfileOverSound);
}

void CProfileDialog::OnProfileLabelLeave(const SEventCallInfo& info) {
    if (m_HoverSound) {
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->StopSound(m_HoverSound);
        m_HoverSound.reset();
    }
    const int32_t index = ShownRowOf(info);
    if (index < 0) return;
    // Particles already out run their course.
    if (CParticleEffect2D* effect = OverEffectOf(m_OverEffects, index)) effect->StopEmitters();
}

void CProfileDialog::OnNewProfileClick(const SEventCallInfo& /*info*/) {
    PlayClickSound();
    // Taken before the hide, which may send the dialog home.
    const std::shared_ptr<CHierarchy> destination = GetOwnerHierarchy();
    if (m_ShownProfileCount >= GetProfileLimit()) {
        ShowListFullNotice(destination);
        return;
    }
    HideDialog(false, kTransitionTime);
    ShowCreateNewProfileDialog(destination);
}

void CProfileDialog::OnDeleteProfileClick(const SEventCallInfo& /*info*/) {
    PlayClickSound();
    const std::shared_ptr<CHierarchy> destination = GetOwnerHierarchy();
    if (m_SelectedIndex == -1)
        ShowNoProfileSelectedNotice(destination);
    else
        ShowDeleteProfileQuestion(destination);
}

void CProfileDialog::OnSelectProfileClick(const SEventCallInfo& /*info*/) {
    PlayClickSound();
    if (m_SelectedIndex == -1) {
        ShowNoProfileSelectedNotice(GetOwnerHierarchy());
        return;
    }
    HideDialog(false, kTransitionTime);
    ActivateProfileAt(m_SelectedIndex);
}

void CProfileDialog::ShowCreateNewProfileDialog(const std::shared_ptr<CHierarchy>& destination) {
    std::shared_ptr<CDialog> naming = FindDialogType("CCreateNewProfileDialog");
    if (!naming) return;
    // Unique: a create dialog shown again before it hid tells us once.
    naming->ConnectUniqueTriggerTo("OnHide", GetSelf(), kNewProfileDialogHideMethod);
    naming->ShowDialog(destination, kTransitionTime);
}

void CProfileDialog::ShowListFullNotice(const std::shared_ptr<CHierarchy>& destination) {
    if (std::shared_ptr<CDialog> notice = FindDialogType("CInfoListFullDialog"))
        notice->ShowDialog(destination, kTransitionTime);
}

void CProfileDialog::ShowNoProfileSelectedNotice(const std::shared_ptr<CHierarchy>& destination) {
    if (std::shared_ptr<CDialog> notice = FindDialogType("CInfoNoProfileSelectedDialog"))
        notice->ShowDialog(destination, kTransitionTime);
}

void CProfileDialog::ShowDeleteProfileQuestion(const std::shared_ptr<CHierarchy>& destination) {
    if (std::shared_ptr<CDialog> question = FindDialogType("CQuestionDeleteProfileDialog"))
        question->ShowDialog(destination, kTransitionTime);
}

void CProfileDialog::OnNewProfileDialogHide(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger("OnHide", GetSelf(), kNewProfileDialogHideMethod);
    std::shared_ptr<CCreateNewProfileDialog> naming = rtti_pointer_cast<CCreateNewProfileDialog>(info.sender);
    // The player has just made the first profile: sign them in.
    if (naming && naming->IsAccepted() && m_ShownProfileCount == 1)
        if (std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance()) manager->AuthenticatePlayer();
}

}  // namespace zk

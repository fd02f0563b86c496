// The dialog's dress. (Least form until the backdrop lands.)

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {
CDialog::GamepadSetup g_GamepadSetup = nullptr;
}

void CDialog::SetGamepadSetup(GamepadSetup setup) { g_GamepadSetup = setup; }
void CDialog::SetupGamepadInput() {
    if (g_GamepadSetup) g_GamepadSetup(*this);
}
void CDialog::RefreshScreenBackground() {}
void CDialog::CoverOtherBackdrops() {}
void CDialog::OnDialogOpenStart() { FireActions("OnDialogOpenStart"); }
void CDialog::OnDialogClosed() { FireActions("OnDialogClosed"); }
void CDialog::OnLoad() { CPanel::OnLoad(); }
void CDialog::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CPanel::OnPropertyChange(field); }
int32_t CDialog::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t) {
    triggers.emplace_back(0, "OnOpen");
    triggers.emplace_back(1, "OnDialogHide");
    triggers.emplace_back(1, "OnCancel");
    return 3;
}
void CDialog::RefreshGfx(bool force) { CPanel::RefreshGfx(force); }
void CDialog::UpdateGfxColor() { CPanel::UpdateGfxColor(); }
void CDialog::PlayClickSound() {}
std::shared_ptr<CWidget> CDialog::GetExitWidget() const { return nullptr; }
void CDialog::OnExitClick() {
    PlayClickSound();
    HideDialog(true, kTransitionTime);
}
void CDialog::OnWidgetOver() {}

void CDialog::SwapButtonPositions(const std::shared_ptr<CWidget>& first, const std::shared_ptr<CWidget>& second,
                                  const CHierarchyObject* owner) {
    if (!first || !second || !owner) return;
    if (first->GetParentRaw() != second->GetParentRaw()) {
        const std::string path = owner->GetPath();
        LogError("Core/Source/GameObjects/Dialogs/Dialog", __LINE__, "zk::CDialog::SwapButtonPositions", 1,
                 "OK and Cancel buttons have different parents! %s", path.c_str());
        return;
    }
    const vec2 firstPosition = first->GetPosition();
    first->SetPosition(second->GetPosition());
    second->SetPosition(firstPosition);
}

}  // namespace zk

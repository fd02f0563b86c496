// CMGHelpDialog: the dialog that shows the running minigame's help text on
// its "Context Dynamic Label".

#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

#include <memory>
#include <string>

namespace zk {

namespace {

// The dialog opens over this time whatever its caller asks.
constexpr float kHelpDialogShowTime = 0.125f;

}  // namespace

ZK_RTTI_IMPLEMENT(CMGHelpDialog, CDialog, 0)

bool CMGHelpDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMGHelpDialog> fields(type);
    fields.Field("Context Dynamic Label", &CMGHelpDialog::m_ContextDynamicLabel);
    return true;
}

void CMGHelpDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float /*duration*/) {
    CDialog::ShowDialog(destination, kHelpDialogShowTime);
    std::shared_ptr<CDynamicLabel> label = m_ContextDynamicLabel.lock();
    if (!label) return;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    std::shared_ptr<IHUDMinigame> minigame = hud ? hud->GetActiveHUDMinigame() : nullptr;
    label->SetCaption(minigame ? minigame->GetHelpText() : std::string());
}

bool CMGHelpDialog::GetLabelFontName(std::string& fontName) {
    std::shared_ptr<CDynamicLabel> label = m_ContextDynamicLabel.lock();
    if (!label) return false;
    fontName = label->GetFont();
    return true;
}

}  // namespace zk

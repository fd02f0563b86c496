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

ZK_RTTI_IMPLEMENT(CMGHelpDialog, CInfoDialog, 0)

bool CMGHelpDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMGHelpDialog> fields(type);
    fields.Field("Context Dynamic Label", &CMGHelpDialog::m_ContextDynamicLabel);
    return true;
}

void CMGHelpDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float /*duration*/) {
    // Over the transition time whatever its caller asks.
    CInfoDialog::ShowDialog(destination, kTransitionTime);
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

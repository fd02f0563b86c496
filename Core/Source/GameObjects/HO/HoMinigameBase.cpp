#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHoMinigameBase, CWidget, 0)

void CHoMinigameBase::ShowMinigame() {
    m_Shown = true;
    SetVisible(true);
}

void CHoMinigameBase::HideMinigame() {
    m_Shown = false;
    SetVisible(false);
}

}  // namespace zk

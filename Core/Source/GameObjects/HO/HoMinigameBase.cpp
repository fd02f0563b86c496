// Scaffold: the HO minigame base in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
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
void CHoMinigameBase::StartMinigame() {}
void CHoMinigameBase::PauseMinigame() { m_Paused = true; }
void CHoMinigameBase::ResumeMinigame() { m_Paused = false; }
void CHoMinigameBase::WinMinigame() {}
void CHoMinigameBase::CancelMinigame() {}
void CHoMinigameBase::DoSkipMinigame() {}
void CHoMinigameBase::LeaveMinigame() {}
void CHoMinigameBase::PrepareHoMinigame(const std::shared_ptr<CHOInstance>&) {}
std::shared_ptr<CHOItemBase> CHoMinigameBase::GetRandomItemToFind() { return nullptr; }
std::shared_ptr<CHOInstance> CHoMinigameBase::GetHoInstance() const { return m_HOInstance.lock(); }
bool CHoMinigameBase::DoStartMinigame() { return false; }

}  // namespace zk

#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInstance, CPanel, 0)

bool CHOInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOInstance> fields(type);
    fields.Field("Ho Minigame", &CHOInstance::m_HoMinigame, 1);
    fields.Field("FoundItems", &CHOInstance::m_FoundItems, 1);
    fields.Field("RealHoItemsToFound", &CHOInstance::m_RealHoItemsToFound, 1);
    DeclareFunction(type, "StartHoGame", &CHOInstance::StartHoGame);
    return true;
}

bool CHOInstance::IsCompleted(bool /*countTaken*/) const { return m_FoundItems >= m_RealHoItemsToFound; }

void CHOInstance::StartHoGame() {
    if (m_Running) return;
    std::shared_ptr<CHOInventory> inventory = CHOInventory::FindHoInventory(false, false);
    if (!inventory) return;
    m_Running = true;
    inventory->StartHoGame(rtti_pointer_cast<CHOInstance>(GetSelf()));
}

std::shared_ptr<CHoMinigameBase> CHOInstance::GetHoMinigameBase() const { return m_HoMinigame.lock(); }

bool CHOInstance::HasHoMinigame() const { return GetHoMinigameBase() != nullptr; }

bool CHOInstance::IsHoMinigameShown() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameShown();
}

bool CHOInstance::PauseHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->PauseMinigame();
    minigame->HideMinigame();
    return true;
}

}  // namespace zk

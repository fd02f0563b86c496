// Scaffold: the inventory's operations in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOInventory.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"
#include "Core/Source/GameObjects/HO/HOMechanics.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInventory, CLogicObject, 0)

bool CHOInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOInventory> fields(type);
    fields.Field("Mini Inventory", &CHOInventory::m_MiniInventory);
    fields.Field("Frog Inventory", &CHOInventory::m_FrogInventory);
    DeclareTrigger<void (*)()>(type, "OnReplacementGameHidden");
    return true;
}

namespace {

std::vector<std::weak_ptr<CHOInventory>>& CreatedHOInventories() {
    static std::vector<std::weak_ptr<CHOInventory>> inventories;
    return inventories;
}

}  // namespace

CHOInventory::CHOInventory() noexcept = default;
CHOInventory::~CHOInventory() = default;

void CHOInventory::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    CreatedHOInventories().push_back(rtti_pointer_cast<CHOInventory>(GetSelf()));
    CreateComponents();
}

void CHOInventory::CreateComponents() {
    std::weak_ptr<CHOInventory> self = rtti_pointer_cast<CHOInventory>(GetSelf());
    if (m_MiniInventory)
        m_SizeMechanics = std::make_shared<CHOMiniMechanics>(self);
    else
        m_SizeMechanics = std::make_shared<CHOFullscreenMechanics>(self);
    if (m_FrogInventory) {
        m_TypeMechanics = std::make_shared<CHOFrogMechanics>(self);
        m_Effects = std::make_shared<CHOFrogEffects>(self);
    } else {
        m_TypeMechanics = std::make_shared<CHOStandardMechanics>(self);
        m_Effects = std::make_shared<CHOStdEffects>(self);
    }
    if (!m_ItemFindLogic) m_ItemFindLogic = std::make_shared<CHOItemFindLogic>(self);
}

std::shared_ptr<CHOInventory> CHOInventory::GetActiveInventory() {
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories())
        if (std::shared_ptr<CHOInventory> inventory = entry.lock())
            if (inventory->IsActive()) return inventory;
    return nullptr;
}

std::shared_ptr<CHOInventory> CHOInventory::FindHoInventory(bool mini, bool frog) {
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories()) {
        std::shared_ptr<CHOInventory> inventory = entry.lock();
        if (inventory && inventory->m_MiniInventory == mini && inventory->m_FrogInventory == frog) return inventory;
    }
    return nullptr;
}

bool CHOInventory::IsActive() { return m_SizeMechanics && m_SizeMechanics->IsHoActive(); }

bool CHOInventory::StartHoGame(const std::shared_ptr<CHOInstance>& instance) {
    m_CurrentInstance = instance;
    return true;
}

void CHOInventory::HandleFoundItem(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (item && instance && item->GetInstanceOwner() == instance) ++instance->m_FoundItems;
}

void CHOInventory::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    UpdatePunishment(timeStep, JudgePendingClick());
    m_ClickPending = false;
}

bool CHOInventory::IsBusy(float& remainingTime) { return CLogicObject::IsBusy(remainingTime); }
void CHOInventory::FastForward() { CLogicObject::FastForward(); }
void CHOInventory::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLogicObject::GatherFontTexts(out);
}
std::shared_ptr<CClassField> CHOInventory::FindLegacyField(const std::string& name, const std::string& group,
                                                           bool& outFlag) {
    return CLogicObject::FindLegacyField(name, group, outFlag);
}
void CHOInventory::Uninitialize() { CLogicObject::Uninitialize(); }
void CHOInventory::OnLoad() { CLogicObject::OnLoad(); }
void CHOInventory::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CLogicObject::OnPropertyChange(field); }
void CHOInventory::Open() {
    m_Opening = m_PunishmentEnabled = m_BackSwitchPending = false;
    m_ClickTimeToPunish = m_OpenSpeed = m_OpenRate = 0.0f;
}
void CHOInventory::Close() {}
void CHOInventory::CheatFinish() {}
void CHOInventory::StopHoGame() { m_CurrentInstance.reset(); }
void CHOInventory::FinishHoGame(bool) { m_CurrentInstance.reset(); }
void CHOInventory::FinishByReplacementGame() { FinishHoGame(true); }
bool CHOInventory::CanPickItem(const std::shared_ptr<CHOItemBase>&) { return false; }
void CHOInventory::InventoryEffectsOnItemFoundFinished() {}
void CHOInventory::SuperFrogGameFinished() { FinishHoGame(false); }
void CHOInventory::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>&) {}
void CHOInventory::OnItemActivationChanged(const std::shared_ptr<CHOItemBase>&) {}
void CHOInventory::NotifyItemsInstanceStarted() {}
std::shared_ptr<CHOItemBase> CHOInventory::PickRandomItem() { return nullptr; }
void CHOInventory::CheatFindItem() {}
bool CHOInventory::IsHoReplacementGameAvailable() { return false; }
bool CHOInventory::IsHoReplacementGameActive() { return false; }
void CHOInventory::ShowHoReplacementGame() {}
void CHOInventory::HideHoReplacementGame() {}
void CHOInventory::ApplyOpenProgress(float) {}
void CHOInventory::RefreshResizing() {}
void CHOInventory::OnWindowChanged(const vec2i&) {}
void CHOInventory::OnHoItemLabelMouseEnter(const SEventCallInfo&) {}
void CHOInventory::OnHoItemLabelMouseLeave(const SEventCallInfo&) {}
float CHOInventory::GetLabelsAreaWidth() { return 0.0f; }
float CHOInventory::GetLabelsAreaHeight() { return 0.0f; }
std::shared_ptr<CPanel> CHOInventory::GetImageHintLabelBackground() const { return m_ImageHintLabelBackground.lock(); }
std::shared_ptr<CScenario> CHOInventory::GetCompleteSuperFrogItemScenario() const { return nullptr; }
std::shared_ptr<CParticleEffect2D> CHOInventory::GetSuperFrogFlightParticle() const { return nullptr; }
std::shared_ptr<CActionVec2> CHOInventory::FindPositionKey(const std::shared_ptr<CScenario>&, bool) { return nullptr; }

}  // namespace zk

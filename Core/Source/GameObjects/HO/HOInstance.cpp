// Scaffold: the instance's operations in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInstance, CLogicObject, 0)

bool CHOInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHOInstance> fields(type);
    fields.Field("Ho Minigame", &CHOInstance::m_HoMinigame, 1);
    fields.Field("FoundItems", &CHOInstance::m_FoundItems, 1);
    fields.Field("RealHoItemsToFound", &CHOInstance::m_RealHoItemsToFound, 1);
    DeclareFunction(type, "StartHoGame", &CHOInstance::StartHoGame);
    return true;
}

namespace {

std::vector<CHOInstance*>& Registry() {
    static std::vector<CHOInstance*> instances;
    return instances;
}

}  // namespace

CHOInstance::~CHOInstance() { LeaveRegistry(); }

void CHOInstance::LeaveRegistry() {
    std::vector<CHOInstance*>& instances = Registry();
    auto found = std::find(instances.begin(), instances.end(), this);
    if (found != instances.end()) instances.erase(found);
}

void CHOInstance::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    Registry().push_back(this);
}

void CHOInstance::Uninitialize() {
    LeaveRegistry();
    CLogicObject::Uninitialize();
}

const std::vector<CHOInstance*>& CHOInstance::GetAllInstances() { return Registry(); }

void CHOInstance::ResetInstance() {
    if (m_Running) {
        m_ResetPending = true;
        return;
    }
    m_ResetPending = false;
    m_FoundItems = 0;
    std::vector<std::shared_ptr<CHOItemBase>> items;
    if (CHierarchy* hierarchy = GetHierarchyRaw())
        if (CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetRoot())) root->CollectDescendants(items);
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if ((*item)->GetInstanceOwner().get() == this) (*item)->ResetItem();
}

bool CHOInstance::ResetAllInHierarchy(const CHierarchy* hierarchy) {
    const std::vector<CHOInstance*> instances = Registry();
    bool any = false;
    for (CHOInstance* instance : instances) {
        if (!hierarchy || instance->GetHierarchyRaw() != hierarchy) continue;
        any = true;
        instance->ResetInstance();
    }
    return any;
}

bool CHOInstance::IsFinished(bool countItemsInPlay) const {
    return m_FoundItems + (countItemsInPlay ? m_ItemsInPlay : 0) >= m_RealHoItemsToFound;
}

void CHOInstance::StartHoGame() {
    if (m_Running) return;
    std::shared_ptr<CHOInventory> inventory = GetHoInventory();
    if (!inventory) return;
    m_Running = true;
    inventory->StartHoGame(rtti_pointer_cast<CHOInstance>(GetSelf()));
}

void CHOInstance::StopHoGame() { m_Running = false; }
std::shared_ptr<CHOInventory> CHOInstance::GetHoInventory() const {
    return CHOInventory::FindHoInventory(m_MiniHOInstance, m_FrogInstance);
}
std::shared_ptr<CHoMinigameBase> CHOInstance::GetHoMinigameBase() const { return m_HoMinigame.lock(); }
bool CHOInstance::HasHoMinigame() const { return GetHoMinigameBase() != nullptr; }
bool CHOInstance::IsHoMinigameShown() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameShown();
}
bool CHOInstance::IsHoMinigameActive() const {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    return minigame && minigame->IsMinigameActive();
}
bool CHOInstance::PauseHoMinigame() {
    std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase();
    if (!minigame) return false;
    minigame->PauseMinigame();
    minigame->HideMinigame();
    return true;
}
bool CHOInstance::StartHoMinigame() { return false; }
bool CHOInstance::ResumeHoMinigame() { return false; }
void CHOInstance::Update(float timeStep) { CLogicObject::Update(timeStep); }
void CHOInstance::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLogicObject::GatherFontTexts(out);
}
bool CHOInstance::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                  std::string& characters) {
    return CLogicObject::GetTextFontName(fieldName, contentKind, fontNames, characters);
}
std::shared_ptr<CClassField> CHOInstance::FindLegacyField(const std::string& name, const std::string& group,
                                                          bool& outFlag) {
    return CLogicObject::FindLegacyField(name, group, outFlag);
}
void CHOInstance::EnterLocation() { CLogicObject::EnterLocation(); }
void CHOInstance::LeaveLocation() { CLogicObject::LeaveLocation(); }
void CHOInstance::OnLoad() { CLogicObject::OnLoad(); }
void CHOInstance::UpdateFromScene() { CLogicObject::UpdateFromScene(); }
void CHOInstance::OnZoomShowed() {}
void CHOInstance::OnZoomClosed() {}
void CHOInstance::CheatFinish() {}
void CHOInstance::FinishInstance() {}
bool CHOInstance::IsMinigameLoaded() const { return false; }
bool CHOInstance::IsMinigameRunning() const { return false; }
void CHOInstance::SetupMinigame(bool) {}
void CHOInstance::FinishHoGame() { m_Running = false; }
void CHOInstance::CallOnFinishedEvents() {}
void CHOInstance::OnMinigameLoaded() {}
void CHOInstance::PerformActionsOnLeave() {}
bool CHOInstance::CanStartNow() { return GetHoInventory() != nullptr; }
void CHOInstance::CheckInstanceSequences() {}
void CHOInstance::SortInstances() {}
void CHOInstance::AutoStartSequence() {}
void CHOInstance::FindHoInstances(CHierarchy*, std::vector<std::shared_ptr<CHOInstance>>&) {}
void CHOInstance::GetItemsToCollect(std::vector<std::weak_ptr<CHOItemBase>>& out) const {
    out.clear();
    for (const reference_ptr<CHOItemBase>& entry : m_ItemsToCollect) out.push_back(entry.lock());
}
void CHOInstance::IncreaseFoundItems() {
    ++m_FoundItems;
    --m_ItemsInPlay;
}
void CHOInstance::CheatFindItem() {}
void CHOInstance::AddItemLabelsToInput() {}
bool CHOInstance::IsInCurrentContent() const { return true; }
bool CHOInstance::IsHintAvailable() const { return false; }
std::shared_ptr<CBaseMinigame> CHOInstance::GetHoMinigame() const { return nullptr; }
std::shared_ptr<CBaseMinigame> CHOInstance::GetRunningMinigame() { return nullptr; }
std::shared_ptr<CHierarchyObject> CHOInstance::GetHoSceneRoot() const { return m_HOSceneRoot.lock(); }
std::shared_ptr<CWidget> CHOInstance::GetSuperFrogFinalImage() const { return m_SuperFrogFinalImage.lock(); }
int32_t CHOInstance::GetPlayTime() const { return m_PlayTime; }
void CHOInstance::StartPlayTimer() {}
void CHOInstance::StopPlayTimer() {
    m_PlayClockStart = -1;
    m_RunPlayTime = m_RunClock = 0;
    m_MinigameLoadRequested = m_MinigameJustLoaded = m_MinigamePlayed = false;
}

}  // namespace zk

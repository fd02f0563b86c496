// How an HO game lives: its instances chosen and started, entering and
// leaving its location, its end, the tester keys and its font texts.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOManager.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/CheatMode.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <set>

namespace zk {

namespace {

// Fast-forward modes with any of these bits leave the instances alone.
constexpr int kHOGameFastForwardSkipBits = 0x7;
// The listener filter set the game registers with: every tap.
const std::set<int> kHOGameListenerGestures{0};

std::shared_ptr<CWidgetsInputManager> HOGameWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

bool IsHOGameConsoleOpen() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    return console && console->IsActive();
}

}  // namespace

void CHOGame::EnterLocation() {
    CHierarchyObject::EnterLocation();
    Enter();
}

void CHOGame::LeaveLocation() {
    CHierarchyObject::LeaveLocation();
    Exit();
}

bool CHOGame::KeyboardKeyUp(int32_t key) {
    // Tester keys: a player without cheat mode must not win a scene by key.
    if (IsHOGameConsoleOpen() || !AreCheatsEnabled()) return false;
    if (key != kKeySpace && key != kKeyF1 && key != kKeyReturn) return false;
    const bool running = GetCurrentInstance() != nullptr;
    if (key == kKeyReturn)
        FindRandomItem();
    else
        FindAllItems();
    return running;
}

void CHOGame::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    const std::vector<std::shared_ptr<CHOGameItem>> items = CollectItems();
    // The looks of every mechanics under the manager; the list holds them
    // alive while their records are read.
    std::vector<std::shared_ptr<CHOMechanics>> mechanics;
    if (std::shared_ptr<CHOManager> manager = CHOManager::GetInstance())
        manager->CollectDescendants<CHOMechanics>(mechanics);
    std::vector<const SHOAppearance*> records;
    for (const std::shared_ptr<CHOMechanics>& each : mechanics) {
        records.push_back(&each->m_ActiveAppearance);
        records.push_back(&each->m_InactiveAppearance);
        records.push_back(&each->m_FoundAppearance);
    }
    for (const std::shared_ptr<CHOGameItem>& item : items) GatherEntryFontTexts(out, records, *item);
}

void CHOGame::StartNextInstance() {
    if (std::shared_ptr<CHOGameInstance> next = GetNextInstance()) {
        StartInstance(next);
        return;
    }
    LogWarning(__FILE__, __LINE__, "zk::CHOGame::StartNextInstance", 0, "No instance to start in HOGame %s",
               GetPath().c_str());
}

void CHOGame::TryAutostart() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsFastForwarding() &&
        (hierarchy->GetFastForwardMode() & kHOGameFastForwardSkipBits) != 0)
        return;
    std::shared_ptr<CHOGameInstance> next = GetNextInstance();
    if (next && next->IsAutostartReady()) StartInstance(next);
}

void CHOGame::StartInstance(const std::shared_ptr<CHOGameInstance>& instance) {
    std::shared_ptr<CHOList> list = GetList();
    if (!list || !instance) return;
    // The actions below may unload the game's map; it lives until the start ends.
    std::shared_ptr<CHOGame> self = rtti_pointer_cast<CHOGame>(GetSelf());
    m_CurrentInstance = instance;
    m_CurrentList = list;
    // A save loaded mid-game keeps the items it had.
    if (instance->m_AssignedItems.empty()) DistributeItems(self, instance, CollectInstances(), CollectItems());
    const bool shown = IsShown();
    if (shown) {
        list->Fill(self, instance);
        list->GameActivated();
        FireGameActivated();
        RegisterInputListener();
    }
    instance->Start();
    if (shown) instance->Activate();
    FireActions("OnStart");
}

std::shared_ptr<CHOGameInstance> CHOGame::GetNextInstance() {
    // Strictly in hierarchy order: an unfinished instance holds back the
    // ones after it.
    for (const std::shared_ptr<CHOGameInstance>& instance : CollectInstances()) {
        if (!instance->m_WasStarted) return instance;
        if (!instance->m_WasCompleted) return nullptr;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CHOGameInstance>> CHOGame::CollectInstances() {
    std::vector<std::shared_ptr<CHOGameInstance>> instances;
    CollectDescendants<CHOGameInstance>(instances);
    return instances;
}

std::shared_ptr<CHOList> CHOGame::GetList() const {
    if (std::shared_ptr<CHOList> custom = m_CustomList.lock()) return custom;
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    return mechanics ? mechanics->GetDefaultList() : nullptr;
}

std::vector<std::shared_ptr<CHOGameItem>> CHOGame::CollectItems() {
    std::vector<std::shared_ptr<CHOGameItem>> items;
    for (const std::shared_ptr<CHOBackground>& background : GetBackgrounds()) {
        std::vector<std::shared_ptr<CHOGameItem>> below;
        background->CollectDescendants<CHOGameItem>(below);
        // An item under a nested background belongs to the inner one only.
        for (const std::shared_ptr<CHOGameItem>& item : below)
            if (CHierarchyObject::From(item->FindAncestor(CHOBackground::GetStaticTypeInfo())) == background.get())
                items.push_back(item);
    }
    return items;
}

void CHOGame::RegisterInputListener() {
    std::shared_ptr<CWidgetsInputManager> manager = HOGameWidgetsInput();
    std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!manager || !self) return;
    // The manager keeps duplicates, and a game listed twice would judge
    // every tap twice.
    manager->RemoveInputListener(self);
    manager->AddInputListener(self, kHOGameListenerGestures);
}

void CHOGame::UnregisterInputListener() {
    std::shared_ptr<CWidgetsInputManager> manager = HOGameWidgetsInput();
    std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (manager && self) manager->RemoveInputListener(self);
}

void CHOGame::FindAllItems() {
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    if (!instance) return;
    // The pick that finds the last item ends the game, which may take the
    // game's references with it.
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    EndedByCheat = true;
    for (const std::shared_ptr<CHOGameItem>& item : instance->GetAssignedItems()) item->PickAutomatically();
}

void CHOGame::FindRandomItem() {
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    if (!instance) return;
    std::vector<std::shared_ptr<CHOGameItem>> remaining;
    for (const std::shared_ptr<CHOGameItem>& item : instance->GetAssignedItems())
        if (!item->m_Found) remaining.push_back(item);
    if (remaining.empty()) return;
    remaining[RandIndex(remaining.size())]->PickAutomatically();
}

void CHOGame::Enter() {
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    std::shared_ptr<CHOList> list = GetCurrentList();
    if (instance && list) {
        // The running instance resumes: its list is filled again.
        list->Fill(rtti_pointer_cast<CHOGame>(GetSelf()), instance);
        list->GameActivated();
        FireGameActivated();
        instance->Activate();
        RegisterInputListener();
        return;
    }
    // Extras content plays one new instance per visit that finds none
    // running; without a list it could not start, so none is made.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || GetContentKind() != kExtrasContent || !GetList()) return;
    HierarchyObjectPtr made =
        hierarchy->CreateObject(CHOGameInstance::GetStaticTypeInfo(), "extras_instance", GetObjectSelf());
    CHierarchyObject* object = CHierarchyObject::From(made);
    if (std::shared_ptr<CHOGameInstance> extras =
            object ? rtti_pointer_cast<CHOGameInstance>(object->GetSelf()) : nullptr)
        StartInstance(extras);
}

void CHOGame::Exit() {
    if (SwitchingBack) {
        // Left through the back switcher: the game ends instead of pausing.
        SwitchingBack = false;
        EndGame();
    } else {
        if (std::shared_ptr<CHOList> list = GetCurrentList()) list->GameDeactivated();
        FireGameDeactivated();
        if (std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance()) instance->Suspend();
    }
    UnregisterInputListener();
}

void CHOGame::FireGameActivated() { FireTrigger("OnGameActivated"); }

void CHOGame::FireGameDeactivated() { FireTrigger("OnGameDeactivated"); }

bool CHOGame::HasBackSwitcher() {
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    return mechanics && mechanics->GetBackSwitcher();
}

void CHOGame::SwitchBack() {
    std::shared_ptr<CHOMechanics> mechanics = GetMechanics();
    std::shared_ptr<CBackSwitcher> switcher = mechanics ? mechanics->GetBackSwitcher() : nullptr;
    // Without a switcher nothing leaves the location, and a mark left set
    // would end the game at some later leave.
    if (!switcher) return;
    SwitchingBack = true;
    // The project carries out the raised switch; the Exit of the leave then
    // ends the game.
    switcher->DoSwitchTarget();
}

void CHOGame::EndGame() {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    UnregisterInputListener();
    FireActions("OnEnd");
    FireTrigger("OnEnd");
    if (std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance()) {
        instance->End(EndedByCheat);
        OnInstanceEnded(instance, EndedByCheat);
    }
    if (std::shared_ptr<CHOList> list = GetCurrentList()) {
        list->FireActions("OnGameDeactivated");
        list->Clear();
    }
    FireGameDeactivated();
    m_CurrentInstance.reset();
    m_CurrentList.reset();
    EndedByCheat = false;
}

std::shared_ptr<CProject> CHOGame::FindProject() {
    CHierarchyObject* project = CHierarchyObject::From(GetProject());
    return project ? rtti_pointer_cast<CProject>(project->GetSelf()) : nullptr;
}

int32_t CHOGame::GetContentKind() {
    std::shared_ptr<CProject> project = FindProject();
    return project ? project->GetGameContentKind() : CProject_GameContent::kNoContentKind;
}

bool CHOGame::IsShown() {
    std::shared_ptr<CProject> project = FindProject();
    std::shared_ptr<IHierarchy> current = project ? project->GetCurrentHierarchy() : nullptr;
    return current && current == GetHierarchy();
}

}  // namespace zk

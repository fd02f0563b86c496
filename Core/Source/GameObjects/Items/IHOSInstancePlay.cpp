// The IHOS instance in play: entering its location refreshes the item
// owners, listens for taps and starts (or resumes) the scene; leaving it
// fires the "OnFinished" a back switcher deferred; taps show the tap
// indicator; testers finish a running scene by key and start one with "ho".

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/CheatMode.h"

#include <set>

namespace zk {
namespace {

std::shared_ptr<CWidgetsInputManager> IHOSWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

bool IHOSConsoleHoldsKeys() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    return console && console->IsActive();
}

}  // namespace

void CIHOSInstance::EnterLocation() {
    CHierarchyObject::EnterLocation();
    // The pickups spawn their items, the other owners show theirs.
    std::vector<std::shared_ptr<CItemV2Owner>> owners;
    CollectInHierarchy(owners);
    for (const std::shared_ptr<CItemV2Owner>& owner : owners) owner->RefreshItem();
    ListenForTaps(true);
    // A suspended scene resumes even when it would not start by itself.
    if (!m_Finished && (m_AutoStart || m_IHOSEnabled)) TryStartInstance();
}

void CIHOSInstance::LeaveLocation() {
    CHierarchyObject::LeaveLocation();
    if (m_LeavePending) {
        FireActions("OnFinished");
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->Activate();
    }
    ListenForTaps(false);
}

void CIHOSInstance::ListenForTaps(bool listen) {
    std::shared_ptr<CWidgetsInputManager> manager = IHOSWidgetsInput();
    std::shared_ptr<CHierarchyObject> self = InstanceSelf();
    if (!manager || !self) return;
    // The manager keeps duplicates: an entry without a leave between would
    // hear every tap twice.
    manager->RemoveInputListener(self);
    if (listen) manager->AddInputListener(self, std::set<int>{EGestureType::Tap});
}

void CIHOSInstance::OnTap(const std::shared_ptr<CWidget>& /*target*/, const vec2& position) {
    if (!m_IHOSEnabled || m_Finished) return;
    if (std::shared_ptr<CProject> project = FindOwningProject(*this)) project->ShowTapIndicator("OnTap", position);
}

void CIHOSInstance::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (InGatheringHierarchy() || m_Finished) return;
    // Testers end a running scene by key, unless the console has the keys.
    if (!m_Running || !AreCheatsEnabled() || IHOSConsoleHoldsKeys()) return;
    std::shared_ptr<IInput> input = GetInput();
    if (input && (input->IsKeyDown(kCheatKey) || input->IsKeyDown(kCheatKeyAlternative))) FinishInstance();
}

void CIHOSInstance::ExecuteCheat(const std::string& command) {
    CHierarchyObject::ExecuteCheat(command);
    if (m_Finished || IsAnyInstanceRunning() || command != kStartCheat) return;
    DoStartInstance();
}

}  // namespace zk

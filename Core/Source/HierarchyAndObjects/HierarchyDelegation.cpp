// The hierarchy's operations whose work and state a helper holds: the
// dialog stack, resources, the location and fast-forward, destruction during
// the update walk and the child-walk records. Each hands its call on.

#include "Core/Source/HierarchyAndObjects/ChildIterationPool.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDestroyQueue.h"
#include "Core/Source/HierarchyAndObjects/HierarchyDialogStack.h"
#include "Core/Source/HierarchyAndObjects/HierarchyLocation.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyResources.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <utility>

namespace zk {

// ---------------------------------------------------------------------------
// The dialog stack

void CHierarchy::ShowDialog(const std::shared_ptr<CDialog>& dialog, float showTime) {
    m_Dialogs->Show(dialog, showTime);
}

void CHierarchy::RemoveDialog(const std::shared_ptr<CDialog>& dialog) { m_Dialogs->Remove(dialog); }

void CHierarchy::HideDialog(const std::shared_ptr<CDialog>& dialog, bool cancel, float fadeTime) {
    m_Dialogs->Hide(dialog, cancel, fadeTime);
}

std::shared_ptr<CDialog> CHierarchy::GetTopDialog() const { return m_Dialogs->GetTop(); }

void CHierarchy::GetDialogsFrom(const std::string& className, bool exactClass,
                                std::vector<HierarchyObjectPtr>& out) const {
    m_Dialogs->GetFrom(className, exactClass, out);
}

size_t CHierarchy::GetDialogStackSize() const { return m_Dialogs->GetSize(); }

// ---------------------------------------------------------------------------
// Resources

void CHierarchy::LoadResources() { m_Resources->Load(); }

void CHierarchy::UnloadResources() { m_Resources->Unload(); }

bool CHierarchy::AreResourcesLoaded() const { return m_Resources->AreLoaded(); }

void CHierarchy::GatherSoundsAndTexts(std::vector<std::string>& sounds, std::vector<std::string>& texts) {
    m_Resources->GatherSoundsAndTexts(sounds, texts);
}

void CHierarchy::GatherItemTextures(std::vector<std::string>& names, std::vector<std::string>& textures) {
    m_Resources->GatherItemTextures(names, textures);
}

void CHierarchy::GatherMissingTextKeys(std::string& report) { m_Resources->GatherMissingTextKeys(report); }

// ---------------------------------------------------------------------------
// Location and fast-forward

void CHierarchy::EnterLocation() { m_Location->Enter(); }

void CHierarchy::LeaveLocation() { m_Location->Leave(); }

bool CHierarchy::IsInLocation() const { return m_Location->IsInLocation(); }

float CHierarchy::GetTimeInLocation() const { return m_Location->GetTimeInLocation(); }

void CHierarchy::FastForward(int mode) { m_Location->FastForward(mode); }

int CHierarchy::GetFastForwardMode() const { return m_Location->GetFastForwardMode(); }

bool CHierarchy::IsFastForwarding() const { return m_Location->IsFastForwarding(); }

HierarchyObjectPtr CHierarchy::GetHoverWidget() const { return m_Location->GetHoverWidget(); }

void CHierarchy::SetHoverWidget(const HierarchyObjectPtr& widget) { m_Location->SetHoverWidget(widget); }

void CHierarchy::PassToProject(const HierarchyObjectPtr& object) {
    if (!object) return;
    CHierarchyObject* held = CHierarchyObject::From(GetProject());
    if (std::shared_ptr<CHierarchyRoot> project = held ? rtti_pointer_cast<CHierarchyRoot>(held->GetSelf()) : nullptr) {
        project->PassObject(object);
        return;
    }
    // Without a project nobody would ever destroy it.
    DestroyObject(object);
}

// ---------------------------------------------------------------------------
// Destruction during the update walk


const std::vector<MORL_GUID>& CHierarchy::GetDestroyQueue() const { return m_DestroyQueue->GetQueue(); }

void CHierarchy::KeepUntilWalkEnds(std::shared_ptr<CHierarchyObject> object, bool destroyed) {
    m_DestroyQueue->Keep(std::move(object), destroyed);
}

bool CHierarchy::WasDestroyedDuringWalk(const CHierarchyObject* object) const {
    return m_DestroyQueue->WasDestroyedDuringWalk(object);
}

// ---------------------------------------------------------------------------
// Child-walk records

SChildIteration* CHierarchy::AcquireChildIteration() { return m_IterationPool->Acquire(); }

void CHierarchy::ReleaseChildIteration(SChildIteration* record) { m_IterationPool->Release(record); }

size_t CHierarchy::GetChildIterationPoolSize() const { return m_IterationPool->GetSize(); }

}  // namespace zk

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchyRoot, CHierarchyObject, kClassHierarchyRoot)

namespace {

std::weak_ptr<CTriggerDef> g_onLeaveLocation;
std::weak_ptr<CTriggerDef> g_onEnterLocation;
std::weak_ptr<CTriggerDef> g_onFirstEnterLocation;

std::mutex& CurrentProjectLock() {
    static std::mutex lock;
    return lock;
}

std::weak_ptr<CHierarchyRoot>& CurrentProjectSlot() {
    static std::weak_ptr<CHierarchyRoot> current;
    return current;
}

}  // namespace

bool CHierarchyRoot::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHierarchyRoot> fields(type);
    fields.Bit("FirstEnter", &CHierarchyRoot::m_BoolFields, kFirstEnterBit);
    fields.Bit("FirstEnterPassed", &CHierarchyRoot::m_BoolFields, kFirstEnterPassedBit);
    g_onLeaveLocation = DeclareTrigger<void (*)()>(type, "OnLeaveLocation");
    g_onEnterLocation = DeclareTrigger<void (*)()>(type, "OnEnterLocation");
    g_onFirstEnterLocation = DeclareTrigger<void (*)()>(type, "OnFirstEnterLocation");
    return true;
}

const std::string& CHierarchyRoot::GetName() const {
    if (m_Hierarchy && !m_Hierarchy->GetName().empty()) return m_Hierarchy->GetName();
    return m_Name;
}

void CHierarchyRoot::EnterLocation() {
    FireTrigger(g_onEnterLocation.lock());
    if (IsFirstEnterPassed()) {
        m_BoolFields &= ~kFirstEnterBit;
    } else {
        FireTrigger(g_onFirstEnterLocation.lock());
        m_BoolFields |= kFirstEnterPassedBit;
    }
}

void CHierarchyRoot::LeaveLocation() { FireTrigger(g_onLeaveLocation.lock()); }

void CHierarchyRoot::SetParent(const HierarchyObjectPtr& parent) {
    if (parent) LogError(__FILE__, __LINE__, "zk::CHierarchyRoot::SetParent", 0, "Root can't have parent!");
    CHierarchyObject::SetParent(parent);
}

HierarchyObjectPtr CHierarchyRoot::FindTemplate(const std::string&, int) { return nullptr; }

void CHierarchyRoot::OnShowDialog(bool) {}

void CHierarchyRoot::OnDialogHidden(bool) {}

void CHierarchyRoot::PassObject(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    if (std::shared_ptr<CHierarchy> hierarchy = held ? held->GetOwnerHierarchy() : nullptr)
        hierarchy->DestroyObject(object);
}

void CHierarchyRoot::OnLocationLeft(CHierarchy&) {}

void CHierarchyRoot::ReportAchievementEvent(const SAchievementEventInfo&) {}

std::shared_ptr<CHierarchyRoot> GetCurrentProjectRoot() {
    std::lock_guard<std::mutex> lock(CurrentProjectLock());
    return CurrentProjectSlot().lock();
}

void SetCurrentProjectRoot(const std::shared_ptr<CHierarchyRoot>& root) {
    std::lock_guard<std::mutex> lock(CurrentProjectLock());
    CurrentProjectSlot() = root;
}

namespace {

const float* NativeResolutionOf(const CHierarchyRoot* project) {
    static const float kTable[kNativeResolutionCount][2] = {{1024.0f, 768.0f}, {1280.0f, 768.0f}, {1366.0f, 768.0f}};
    const uint32_t index = project ? std::min(project->GetNativeResolutionIndex(), kNativeResolutionCount - 1) : 0;
    return kTable[index];
}

}  // namespace

const float* GetProjectNativeResolution() { return NativeResolutionOf(GetCurrentProjectRoot().get()); }

std::pair<int, int> GetProjectScreenSize() {
    // One look-up of the current project serves both answers: every pointer
    // event converts through this.
    const std::shared_ptr<CHierarchyRoot> project = GetCurrentProjectRoot();
    if (project && project->GetNativeWidth() > 0 && project->GetNativeHeight() > 0)
        return {project->GetNativeWidth(), project->GetNativeHeight()};
    // Before its load the project has no size yet: its native resolution.
    const float* resolution = NativeResolutionOf(project.get());
    return {static_cast<int>(resolution[0] + 0.5f), static_cast<int>(resolution[1] + 0.5f)};
}

std::shared_ptr<CHierarchyRoot> FindOwningProjectRoot(const CHierarchyObject& object) {
    std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy();
    CHierarchyObject* project = hierarchy ? CHierarchyObject::From(hierarchy->GetProject()) : nullptr;
    return project ? rtti_pointer_cast<CHierarchyRoot>(project->GetSelf()) : nullptr;
}

void HandToProjectForDestruction(CHierarchyObject& object) {
    HierarchyObjectPtr self = object.GetObjectSelf();
    if (!self) return;
    if (std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy()) hierarchy->PassToProject(self);
}

}  // namespace zk

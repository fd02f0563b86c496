#include "Core/Source/GameObjects/HierarchyObjectQueue.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchyObjectQueue, CHierarchyObject, 0)

bool CHierarchyObjectQueue::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHierarchyObjectQueue;
    FieldTable<C> fields(type);
    fields.Field("Retry Operation", &C::m_RetryOperation)
        .Description(
            "Use this flag if you want to perform action on object when enter new location after fast forward");
    fields.Field("Objects Provider", &C::m_ObjectsProvider, kFieldFlag1);
    fields.Field("Objects Queue", &C::m_ObjectsQueue, kFieldFlag1);
    fields.Field("Can Perform", &C::m_CanPerform, kFieldFlag1);
    fields.Field("Retry Perform", &C::m_RetryPerform, kFieldFlag1);
    fields.Field("Call objects", &C::m_CallObjects, kFieldFlag1);
    fields.Field("Call methods", &C::m_CallMethods, kFieldFlag1);
    fields.Field("Call data", &C::m_CallData, kFieldFlag1);
    DeclareFunction(type, "PerformEnd", &C::PerformEnd);
    DeclareFunction(type, "PerformActionTrue", &C::PerformActionTrue);
    return true;
}

void CHierarchyObjectQueue::AddToQueue(const std::shared_ptr<CHierarchyObject>& object, const std::string& method,
                                       const std::shared_ptr<CHierarchyObject>& data) {
    if (!data) {
        LogError(__FILE__, __LINE__, "zk::CHierarchyObjectQueue::AddToQueue", 0,
                 "Incorect arguments in CHierarchyObjectQueue::AddObject");
        return;
    }
    m_CallObjects.emplace_back();
    m_CallObjects.back() = object;
    m_CallMethods.push_back(method);
    m_CallData.emplace_back();
    m_CallData.back() = data;
    Perform(static_cast<int32_t>(m_CallData.size()) - 1, false);
}

bool CHierarchyObjectQueue::IsValidEntry(int32_t index) const {
    if (index < 0) return false;
    const auto at = static_cast<size_t>(index);
    return at < m_CallData.size() && at < m_CallObjects.size() && at < m_CallMethods.size();
}

bool CHierarchyObjectQueue::IsProjectSwitchingMap() {
    CHierarchyObject* project = From(GetProject());
    std::shared_ptr<CProject> owner = project ? rtti_pointer_cast<CProject>(project->GetSelf()) : nullptr;
    return owner && owner->IsSwitchingMap();
}

void CHierarchyObjectQueue::Perform(int32_t index, bool force) {
    const bool allowed = force || !IsProjectSwitchingMap();
    if (!IsValidEntry(index) || !m_CanPerform || !allowed) {
        if (!allowed) m_RetryPerform = true;
        return;
    }
    m_CurrentIndex = index;
    std::shared_ptr<CHierarchyObject> data = m_CallData[static_cast<size_t>(index)].lock();
    if (!data) {
        RemoveEntry(index);
        m_CurrentIndex = -1;
        return;
    }
    m_CanPerform = false;
    SetTimer(data->GetName(), "PerformActionTrue", kPerformDelay, false, false, false);
}

void CHierarchyObjectQueue::PerformActionTrue() {
    if (!IsValidEntry(m_CurrentIndex)) return;
    const size_t index = static_cast<size_t>(m_CurrentIndex);
    std::shared_ptr<CHierarchyObject> object = m_CallObjects[index].lock();
    if (!object) return;
    Function<QueuedMethod> method;
    if (!object->BindFunction(m_CallMethods[index], &method)) {
        LogError(__FILE__, __LINE__, "zk::CHierarchyObjectQueue::PerformActionTrue", 0,
                 "CHierarchyObjectQueue could not find suitable method to call");
        return;
    }
    std::shared_ptr<CHierarchyObject> self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    const bool takenOver = method(SEventCallInfo{self}, m_CallData[index].lock(), self, std::string("PerformEnd"));
    if (!takenOver) PerformEnd();
}

void CHierarchyObjectQueue::PerformEnd() {
    m_CanPerform = true;
    if (m_RetryPerform && m_RetryOperation) return;
    if (!IsValidEntry(m_CurrentIndex)) return;
    RemoveEntry(m_CurrentIndex);
    m_CurrentIndex = -1;
}

void CHierarchyObjectQueue::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    // An entry kept back for the next enter ("Retry Operation") waits for it.
    if (m_RetryPerform && m_RetryOperation) return;
    if (m_CanPerform && !m_CallData.empty()) Perform(0, false);
}

void CHierarchyObjectQueue::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (m_Hierarchy && m_Hierarchy->IsToolHierarchy()) return;
    LogMessage(__FILE__, __LINE__, "zk::CHierarchyObjectQueue::EnterLocation", 10000, "Isinmapswitching = %d",
               IsProjectSwitchingMap() ? 1 : 0);
    // A perform kept back by a map switch restarts from the first entry:
    // clearing the deferred state lets the next update choose it, so the
    // entries keep their order.
    m_CanPerform = true;
    m_RetryPerform = false;
}

bool CHierarchyObjectQueue::IsBusy(float& remainingTime) {
    remainingTime = 0.0f;
    if (m_RetryPerform) return false;
    if ((m_Hierarchy && (m_Hierarchy->GetFastForwardMode() & kSkippedFastForwardMode) != 0) || !m_RetryOperation)
        return false;
    PerformAllNow();
    return false;
}

void CHierarchyObjectQueue::PerformAllNow() {
    // An entry whose method answers false is removed at once, and the next
    // entry moves into its place: the index then stays, so that entry is
    // performed too. Entries added while this runs are dropped with the
    // rest.
    const size_t pending = m_CallData.size();
    size_t index = 0;
    for (size_t performed = 0; performed < pending && index < m_CallData.size(); ++performed) {
        const size_t before = m_CallData.size();
        m_CurrentIndex = static_cast<int32_t>(index);
        m_CanPerform = true;
        PerformActionTrue();
        if (m_CallData.size() >= before) ++index;
    }
    ClearEntries();
    m_CurrentIndex = -1;
}

void CHierarchyObjectQueue::SetPerformActionFunctionName(const std::string& name) {
    m_PerformActionFunctionName = name;
    if (m_ObjectsQueue.empty()) return;
    LogMessage(__FILE__, __LINE__, "zk::CHierarchyObjectQueue::SetPerformActionFunctionName", 0,
               "CHierarchyObjectQueue: Converting data into new format.");
    for (const reference_ptr<CHierarchyObject>& queued : m_ObjectsQueue) {
        m_CallObjects.push_back(m_ObjectsProvider);
        m_CallMethods.push_back(name);
        m_CallData.push_back(queued);
    }
    m_ObjectsQueue.clear();
}

void CHierarchyObjectQueue::RemoveEntry(int32_t index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    m_CallData.erase(m_CallData.begin() + at);
    m_CallObjects.erase(m_CallObjects.begin() + at);
    m_CallMethods.erase(m_CallMethods.begin() + at);
}

void CHierarchyObjectQueue::ClearEntries() {
    m_CallData.clear();
    m_CallObjects.clear();
    m_CallMethods.clear();
}

}  // namespace zk

#include "Tests/Core/GameObjects/Counters/QueueTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"

namespace queuetest {

ZK_RTTI_IMPLEMENT(CCqQueueTarget, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CCqQueueAdder, zk::CHierarchyObject, 0)

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CCqQueueTarget::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CCqQueueTarget> fields(type);
    fields.Field("Take Over", &CCqQueueTarget::m_TakeOver);
    zk::DeclareFunction(type, "Take", &CCqQueueTarget::Take);
    zk::DeclareFunction(type, "Wrong", &CCqQueueTarget::Wrong);
    return true;
}

bool CCqQueueTarget::Take(std::shared_ptr<zk::CHierarchyObject> data, std::shared_ptr<zk::CHierarchyObject> queue,
                          std::string endFunction) {
    Journal().push_back(GetName() + ":" + (data ? data->GetName() : std::string("(none)")));
    lastQueue = queue;
    lastEnd = endFunction;
    return m_TakeOver;
}

void CCqQueueTarget::Wrong(std::string) { Journal().push_back(GetName() + ":wrong"); }

bool CCqQueueTarget::Finish() {
    std::shared_ptr<zk::CHierarchyObject> queue = lastQueue.lock();
    zk::Function<void (*)()> end;
    if (!queue || !queue->BindFunction(lastEnd, &end)) return false;
    end();
    return true;
}

bool CCqQueueAdder::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CCqQueueAdder> fields(type);
    fields.Field("Queue", &CCqQueueAdder::m_Queue);
    fields.Field("Target", &CCqQueueAdder::m_Target);
    fields.Field("Data", &CCqQueueAdder::m_Data);
    return true;
}

void CCqQueueAdder::EnterLocation() {
    zk::CHierarchyObject::EnterLocation();
    std::shared_ptr<zk::CHierarchyObjectQueue> queue = m_Queue.lock();
    if (added || !queue) return;
    added = true;
    queue->AddToQueue(m_Target.lock(), "Take", m_Data.lock());
}

}  // namespace queuetest

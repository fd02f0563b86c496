#pragma once
// Reflected objects for the queue tests: a target whose method the queue
// calls (it writes each call to a shared journal and answers whether it took
// the entry over), and an object that queues an entry when its location is
// first entered.

#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace queuetest {

// The calls every target received, as "<target>:<data>", in order.
std::vector<std::string>& Journal();

class CCqQueueTarget : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CCqQueueTarget)
public:
    CCqQueueTarget() = default;

    // The queued method: journals the call and remembers how to report back.
    bool Take(std::shared_ptr<zk::CHierarchyObject> data, std::shared_ptr<zk::CHierarchyObject> queue,
              std::string endFunction);
    // Another name and another signature: no method the queue can call.
    void Wrong(std::string text);
    // Reports the entry taken last as finished, through the function the
    // queue named; false when there is nothing to report to.
    bool Finish();

    bool m_TakeOver = true;  // "Take Over": the answer of Take
    std::weak_ptr<zk::CHierarchyObject> lastQueue;
    std::string lastEnd;
};

class CCqQueueAdder : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CCqQueueAdder)
public:
    CCqQueueAdder() = default;
    void EnterLocation() override;

    zk::reference_ptr<zk::CHierarchyObjectQueue> m_Queue;  // "Queue"
    zk::reference_ptr<zk::CHierarchyObject> m_Target;      // "Target"
    zk::reference_ptr<zk::CHierarchyObject> m_Data;        // "Data"
    bool added = false;
};

}  // namespace queuetest

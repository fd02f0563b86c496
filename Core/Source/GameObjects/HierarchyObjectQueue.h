#pragma once
// CHierarchyObjectQueue: a first-in first-out queue of deferred reflected
// calls. An entry is the same position in "Call objects", "Call methods"
// and "Call data": the object, the name of its method and the data handed
// to it. One entry runs at a time, 0.1 s after it was chosen; the called
// method answers whether it took the entry over, and then reports back
// through the queue's "PerformEnd". Work asked for during a map switch
// waits ("Retry Perform"); with "Retry Operation" a fast-forward performs
// every pending entry at once. The lists are saved, so pending entries
// survive a save.
//
// A queued method has the reflected signature
//     bool (std::shared_ptr<CHierarchyObject> data,
//           std::shared_ptr<CHierarchyObject> queue, std::string endFunction)
// and is called with the queue as the calling object.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObjectQueue : public CHierarchyObject {
    ZK_RTTI_CLASS(CHierarchyObjectQueue)

public:
    // The signature of the methods the queue calls.
    using QueuedMethod = bool (*)(std::shared_ptr<CHierarchyObject>, std::shared_ptr<CHierarchyObject>, std::string);
    // Seconds between choosing an entry and calling its method.
    static constexpr float kPerformDelay = 0.1f;
    // The hierarchy's fast-forward mode bit in which the queue performs
    // nothing.
    static constexpr int kSkippedFastForwardMode = 8;

    CHierarchyObjectQueue() noexcept = default;

    virtual void AddToQueue(const std::shared_ptr<CHierarchyObject>& object, const std::string& method,
                            const std::shared_ptr<CHierarchyObject>& data);
    virtual void PerformEnd();
    virtual void Perform(int32_t index, bool force);
    virtual void PerformActionTrue();
    // The method of old-format entries ("Objects Provider" and "Objects
    // Queue"); converts them into entries.
    void SetPerformActionFunctionName(const std::string& name);

    void Update(float timeStep) override;
    void EnterLocation() override;
    bool IsBusy(float& remainingTime) override;

    size_t GetEntryCount() const { return m_CallData.size(); }
    int32_t GetCurrentIndex() const { return m_CurrentIndex; }
    bool CanPerform() const { return m_CanPerform; }
    bool IsRetryPending() const { return m_RetryPerform; }

    bool m_RetryOperation = false;                                // "Retry Operation"
    reference_ptr<CHierarchyObject> m_ObjectsProvider;            // "Objects Provider" (old format)
    std::vector<reference_ptr<CHierarchyObject>> m_ObjectsQueue;  // "Objects Queue" (old format)
    bool m_CanPerform = true;                                     // "Can Perform"
    bool m_RetryPerform = false;                                  // "Retry Perform"
    std::vector<reference_ptr<CHierarchyObject>> m_CallObjects;   // "Call objects"
    std::vector<std::string> m_CallMethods;                       // "Call methods"
    std::vector<reference_ptr<CHierarchyObject>> m_CallData;      // "Call data"

private:
    // Within all three lists (stored data may give them different lengths).
    bool IsValidEntry(int32_t index) const;
    bool IsProjectSwitchingMap();
    void RemoveEntry(int32_t index);
    void ClearEntries();
    // Performs every pending entry at once (fast-forward).
    void PerformAllNow();

    int32_t m_CurrentIndex = -1;
    std::string m_PerformActionFunctionName = "PerformActionFromQueue";
};

}  // namespace zk

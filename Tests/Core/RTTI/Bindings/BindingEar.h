#pragma once
// Classes: CBindingEar, CBindingUnregisteredTimer
// CBindingEar: the listener of the binding tests. The engine's action and
// object classes have no methods of the typed events' signatures (their
// handlers live in game classes), so the connections under test end in this
// class's reflected methods, which write what they hear into one journal.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CAnimationTemplate;
class CTransition;
struct SEventCallInfo;
}  // namespace zk

namespace bindtest {

class CBindingEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CBindingEar)

public:
    CBindingEar() = default;

    // "OnUpdated" of a timer: "<ear> progress <p> from <sender>".
    void HeardProgress(const zk::SEventCallInfo& info, float progress);
    // "OnEnd" of a template or a transition: "<ear> end of <object>".
    void HeardTemplateEnd(std::shared_ptr<zk::CAnimationTemplate> ended);
    void HeardTransitionEnd(std::shared_ptr<zk::CTransition> ended);
    // What a sent-value action hands over: "<ear> value <text> from <sender>".
    void ReceiveCustomValue(const zk::SEventCallInfo& info, const std::string& value);
    // Parameterless: "<ear> noted".
    void Noted();
};

// A timer kind whose registration is refused (its base routine fails), so
// its methods have no scope class to resolve.
class CBindingUnregisteredTimer : public zk::CTimer {
    ZK_RTTI_CLASS(CBindingUnregisteredTimer)

public:
    CBindingUnregisteredTimer() = default;
};

// Every call heard by any ear, in order.
std::vector<std::string>& BindingJournal();

}  // namespace bindtest

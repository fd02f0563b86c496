#pragma once
// CTriggerEar: connected to one trigger of an object under test, its
// reflected "Heard" writes what it listens to into the journal it shares
// with the other ears of a TriggerLog.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

class CTriggerEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CTriggerEar)
public:
    CTriggerEar() = default;
    void Heard();

    // "<object>.<trigger>", written on each firing.
    std::string heardAs;
    std::shared_ptr<std::vector<std::string>> journal;
};

}  // namespace projecttest

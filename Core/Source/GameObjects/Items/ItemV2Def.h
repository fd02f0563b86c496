#pragma once
// CItemV2Def: the definition of an item of the second item system: its name,
// the picture used when an instance sets none, and the instances made from
// it ("Max Instances" caps them). This form keeps creating instances, the
// inventory the item belongs in and the suspension of the definitions'
// condition tests; sounds and appearances come with the rest of the class.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CItemV2Instance;
class CItemV2Inventory;

class CItemV2Def : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Def)

public:
    CItemV2Def() = default;

    const std::string& GetItemName() const { return m_ItemName; }
    // A new instance bound to the definition, made under it; empty once
    // "Max Instances" (when not 0) instances were made.
    virtual std::shared_ptr<CItemV2Instance> CreateInstance();
    // The item inventory registered for plain items.
    virtual std::shared_ptr<CItemV2Inventory> GetInventory();
    int32_t GetCreatedInstances() const { return m_CreatedInstances; }

    // One counter for every definition: while it is above zero the
    // definitions' condition tests answer false.
    static void SuspendConditionChecks();
    static void ResumeConditionChecks();
    static bool AreConditionChecksSuspended();

private:
    std::string m_ItemName;            // "Item Name"
    int32_t m_MaxInstances = 0;        // "Max Instances"
    std::string m_DefaultTextureName;  // "Default Texture Name"
    int32_t m_CreatedInstances = 0;    // "Created Instances"
};

}  // namespace zk

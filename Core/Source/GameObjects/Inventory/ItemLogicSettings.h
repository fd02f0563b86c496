#pragma once
// CItemLogicSettings: the project-wide item rules: whether a wrong move
// drops the item in hand, and the inventory worlds items may belong to. The
// object created last is the live settings object of its project until it
// is uninitialised.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CFieldRef;

class CItemLogicSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemLogicSettings)

public:
    // The reserved name of the default world, never defined as a child.
    static constexpr const char kDefaultWorldName[] = "Default";

    CItemLogicSettings() noexcept;

    // The live settings object, or empty.
    static std::shared_ptr<CItemLogicSettings> GetInstance();
    // "Drop Item On Wrong Move" of the live settings; false without any.
    static bool GetDropItemOnWrongMove();

    // Registers with the project as the live settings object.
    void OnCreate(bool loading) override;
    // Notes whether any world definition exists.
    void OnLoad() override;
    void Uninitialize() override;

    bool HasInventoryWorlds() const { return m_HasWorlds; }

    static CFieldRef s_WorldsField;

    bool m_DropItemOnWrongMove = false;  // "Drop Item On Wrong Move"

private:
    bool m_HasWorlds = false;
};

}  // namespace zk

#pragma once
// The designers' catalogue of difficulty in the project hierarchy: the
// predefined levels, the punishment definitions of hidden-object scenes, the
// name of the custom level, the default level and the tutorial groups. The
// lists are objects found under the fields' names, not stored values.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CProject_DifficultySettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_DifficultySettings)
public:
    CProject_DifficultySettings() = default;

    const std::string& GetCustomLevelName() const { return m_CustomLevelName; }
    const MORL_GUID& GetDefaultDifficultyId() const { return m_DefaultDifficulty.GetGuid(); }

    // The three list fields, for listing their objects by field.
    static CFieldRef s_PunishmentDefinitionsField;
    static CFieldRef s_PredefinedDifficultiesField;
    static CFieldRef s_TutorialGroupsField;

private:
    std::string m_CustomLevelName;
    // The predefined level that new players start with; none: the custom one.
    reference_ptr<CHierarchyObject> m_DefaultDifficulty;
};

}  // namespace zk

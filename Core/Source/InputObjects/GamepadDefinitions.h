#pragma once
// Classes: CClassGlobalGamepadInput, CPairGamepadButtons
// Definition objects of the project's gamepad object: a class-global input
// points its controllers at the newest registered object of a class and
// switches them on (off when none is registered); a button pair gives two
// actions of one text a combined icon in the global actions list.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGamepadInput;

class CClassGlobalGamepadInput : public CHierarchyObject {
    ZK_RTTI_CLASS(CClassGlobalGamepadInput)
public:
    CClassGlobalGamepadInput() = default;

    const std::string& GetServedClassName() const { return m_ClassName; }
    void SetServedClassName(const std::string& name) { m_ClassName = name; }
    void AddGamepadInput(const std::shared_ptr<CRttiClass>& input) { m_GamepadInputs.emplace_back() = input; }
    // Appends the object unless it is there, then refreshes.
    void RegisterInstance(const std::shared_ptr<CHierarchyObject>& object);
    // Removes every entry of the object, then refreshes.
    void UnregisterInstance(const std::shared_ptr<CHierarchyObject>& object);
    void Refresh();
    const std::vector<std::shared_ptr<CHierarchyObject>>& GetInstances() const { return m_Instances; }

private:
    std::string m_ClassName;                                    // "Class Name"
    std::vector<reference_ptr<CGamepadInput>> m_GamepadInputs;  // "Gamepad Inputs"
    std::vector<std::shared_ptr<CHierarchyObject>> m_Instances;
};

class CPairGamepadButtons : public CHierarchyObject {
    ZK_RTTI_CLASS(CPairGamepadButtons)
public:
    CPairGamepadButtons() = default;

    int32_t GetFirstButton() const { return m_FirstButton; }
    int32_t GetSecondButton() const { return m_SecondButton; }
    std::string GetIconTexture() const { return m_IconTexture; }
    std::string GetMappingFilter() const { return m_MappingFilter; }
    void Set(int32_t first, int32_t second, const std::string& icon, const std::string& filter) {
        m_FirstButton = first;
        m_SecondButton = second;
        m_IconTexture = icon;
        m_MappingFilter = filter;
    }

private:
    int32_t m_FirstButton = 0;    // "First button"
    int32_t m_SecondButton = 0;   // "Second button"
    std::string m_IconTexture;    // "Icon texture"
    std::string m_MappingFilter;  // "Mapping filter"
};

}  // namespace zk

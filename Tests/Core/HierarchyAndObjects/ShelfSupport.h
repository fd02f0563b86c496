#pragma once
// Helpers of the hierarchy load and save tests: hierarchies made by the
// engine root and finalised afterwards, a small scene tree, files, and a
// text dump of a tree that compares fields, flags, references and trigger
// connections by place in the tree rather than by identity.

#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/HierarchyAndObjects/ShelfClasses.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace shelftest {

// A hierarchy of the engine root, finalised when the holder goes, so that
// its objects leave the object registry.
class HierarchyHolder {
public:
    explicit HierarchyHolder(bool editorMode = false, bool forceBinary = false)
        : m_Hierarchy(CMorl::Morl()->CreateHierarchy(editorMode, forceBinary)) {}
    ~HierarchyHolder() { Finalize(); }
    HierarchyHolder(const HierarchyHolder&) = delete;
    HierarchyHolder& operator=(const HierarchyHolder&) = delete;

    CHierarchy* operator->() const { return m_Hierarchy.get(); }
    CHierarchy& operator*() const { return *m_Hierarchy; }
    void Finalize() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

// The object reached from the root by the names, or empty.
inline HierarchyObjectPtr At(CHierarchy& hierarchy, const std::vector<std::string>& names) {
    HierarchyObjectPtr object = hierarchy.HasRoot() ? hierarchy.GetRoot() : HierarchyObjectPtr();
    for (const std::string& name : names) object = object ? object->FindChild(name) : HierarchyObjectPtr();
    return object;
}

inline std::shared_ptr<CShelfLamp> LampAt(CHierarchy& hierarchy, const std::vector<std::string>& names) {
    CHierarchyObject* object = CHierarchyObject::From(At(hierarchy, names));
    return object ? rtti_pointer_cast<CShelfLamp>(object->GetSelf()) : std::shared_ptr<CShelfLamp>();
}

// Names from below the root, joined with "/".
inline std::string PlaceOf(CHierarchyObject* object) {
    std::string place;
    for (; object && object->GetParentRaw(); object = object->GetParentRaw()) place = "/" + object->GetName() + place;
    return place.empty() ? "/" : place;
}

// One line per object in pre-order: class, name, hidden flag, visibility,
// the lamp's fields with its reference as a place, and every trigger
// connection as target place and method; "here" marks targets inside this
// hierarchy.
inline void DumpObject(CHierarchy& hierarchy, CHierarchyObject* object, std::string& out) {
    out += PlaceOf(object) + " " + object->GetClassName() + (object->GetTemplateFlag() ? " hidden" : "") +
           (object->IsVisible() ? " shown" : " unseen");
    if (auto lamp = rtti_pointer_cast<CShelfLamp>(object->GetSelf())) {
        auto target = lamp->m_Target.lock();
        out += " power=" + std::to_string(lamp->m_Power) + " label=" + lamp->m_Label + " target=" +
               (target ? PlaceOf(target.get()) + (target->GetHierarchyRaw() == &hierarchy ? " here" : " elsewhere")
                       : std::string("-"));
    } else if (auto ghost = rtti_pointer_cast<CShelfGhost>(object->GetSelf())) {
        out += " weight=" + std::to_string(ghost->m_Weight);
    }
    for (uint32_t i = 0; i < object->GetTriggerCount(); ++i) {
        std::shared_ptr<CTrigger> trigger = object->GetTrigger(i);
        for (uint32_t j = 0; trigger && j < trigger->GetConnectionCount(); ++j) {
            FunctionBase* connection = trigger->GetConnection(j);
            CallerBase* caller = connection->GetCaller(true);
            auto target =
                caller && caller->GetTargetGuid()
                    ? rtti_pointer_cast<CHierarchyObject>(CMorl::Morl()->FindObjectById(*caller->GetTargetGuid()))
                    : std::shared_ptr<CHierarchyObject>();
            out += " " + trigger->GetName() + "->" +
                   (target ? PlaceOf(target.get()) + (target->GetHierarchyRaw() == &hierarchy ? " here" : " elsewhere")
                           : std::string("?")) +
                   "." + connection->GetFunctionName();
        }
    }
    out += "\n";
    for (CHierarchyObject* child : object->GetChildren()) DumpObject(hierarchy, child, out);
}

inline std::string Dump(CHierarchy& hierarchy) {
    std::string out;
    if (hierarchy.HasRoot()) DumpObject(hierarchy, CHierarchyObject::From(hierarchy.GetRoot()), out);
    return out;
}

// Every identity of the tree in pre-order.
inline void CollectGuids(CHierarchyObject* object, std::vector<MORL_GUID>& out) {
    out.push_back(*object->GetGuid());
    for (CHierarchyObject* child : object->GetChildren()) CollectGuids(child, out);
}
inline std::vector<MORL_GUID> Guids(CHierarchy& hierarchy) {
    std::vector<MORL_GUID> out;
    if (hierarchy.HasRoot()) CollectGuids(CHierarchyObject::From(hierarchy.GetRoot()), out);
    return out;
}

inline std::shared_ptr<CShelfLamp> AddLamp(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                           const std::string& name, int32_t power, const std::string& label) {
    auto lamp = rtti_pointer_cast<CShelfLamp>(
        CHierarchyObject::From(hierarchy.CreateObject("CShelfLamp", name, parent))->GetSelf());
    lamp->m_Power = power;
    lamp->m_Label = label;
    return lamp;
}

// The shelf: a switch whose reference and event name the bulb, a hidden
// bulb (template flag set, not visible) that the root's entering shows, a
// box with default fields and nested lamps (one referring across branches), and an object of
// the class the tests can make unknown, with a child.
inline void BuildShelf(CHierarchy& hierarchy, const std::string& label = "left") {
    hierarchy.SetName("shelf");
    HierarchyObjectPtr root = hierarchy.GetRoot();
    auto switchLamp = AddLamp(hierarchy, root, "Switch", 7, label);
    auto bulb = AddLamp(hierarchy, root, "Bulb", 2, "glass");
    bulb->SetTemplateFlag(true);
    bulb->SetVisible(false);
    switchLamp->m_Target = bulb;
    switchLamp->ConnectTriggerTo("OnSwitch", bulb, "Hide");
    CHierarchyObject::From(root)->ConnectTriggerTo("OnEnterLocation", bulb, "Show");
    auto box = AddLamp(hierarchy, root, "Box", 1, "");  // every field at its default
    auto inner = AddLamp(hierarchy, box->GetObjectSelf(), "Inner", 3, "with spaces & <marks>");
    inner->m_Target = switchLamp;
    auto deep = AddLamp(hierarchy, inner->GetObjectSelf(), "Deep", 4, "d");
    AddLamp(hierarchy, deep->GetObjectSelf(), "Deeper", 5, "e");
    auto ghost = rtti_pointer_cast<CShelfGhost>(
        CHierarchyObject::From(hierarchy.CreateObject("CShelfGhost", "Ghost", root))->GetSelf());
    ghost->m_Weight = 9;
    AddLamp(hierarchy, ghost->GetObjectSelf(), "GhostChild", 6, "g");
    AddLamp(hierarchy, root, "Last", 8, "after the ghost");
}

// Replaces every occurrence of a text of the same length.
inline std::string Patch(std::string bytes, const std::string& from, const std::string& to) {
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    return bytes;
}

}  // namespace shelftest

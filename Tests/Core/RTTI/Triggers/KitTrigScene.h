#pragma once
// The scene of the trigger tests and what they read from it: a hierarchy of
// the engine root holding a touch object, four handlers (A to D), an
// animation template and a transition; and each object's connections as
// text, by target name, so that scenes loaded from files compare with the
// scene that was saved.

#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/RTTI/Triggers/KitTrigClasses.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kittrig {

// A hierarchy of the engine root, finalised (its objects leave the object
// registry) when the holder goes or Unload is called.
class SceneHolder {
public:
    SceneHolder() : m_Hierarchy(CMorl::Morl()->CreateHierarchy(false, false)) {}
    ~SceneHolder() { Unload(); }
    SceneHolder(const SceneHolder&) = delete;
    SceneHolder& operator=(const SceneHolder&) = delete;

    CHierarchy& operator*() const { return *m_Hierarchy; }
    CHierarchy* operator->() const { return m_Hierarchy.get(); }
    void Unload() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }
    // Unloads, then holds a new, empty hierarchy.
    void Renew() {
        Unload();
        m_Hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    }

    // The root's child of that name as T, or empty.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        const HierarchyObjectPtr root = m_Hierarchy->HasRoot() ? m_Hierarchy->GetRoot() : HierarchyObjectPtr();
        const HierarchyObjectPtr child = root ? root->FindChild(name) : HierarchyObjectPtr();
        CHierarchyObject* object = CHierarchyObject::From(child);
        return object ? rtti_pointer_cast<T>(object->GetSelf()) : std::shared_ptr<T>();
    }
    std::shared_ptr<KitTrigTouchObject> Touch() const { return Get<KitTrigTouchObject>("Touch"); }
    std::shared_ptr<KitTrigHandler> Handler(const std::string& name) const { return Get<KitTrigHandler>(name); }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

inline HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const char* className, const std::string& name) {
    return hierarchy.CreateObject(className, name, hierarchy.GetRoot());
}

// The touch object, handlers A to D, "Anim" and "Fade".
inline void BuildScene(CHierarchy& hierarchy) {
    hierarchy.SetName("kittrig");
    AddObject(hierarchy, "KitTrigTouchObject", "Touch");
    for (const char* name : {"A", "B", "C", "D"}) AddObject(hierarchy, "KitTrigHandler", name);
    AddObject(hierarchy, "KitTrigAnimationTemplate", "Anim");
    AddObject(hierarchy, "KitTrigTransition", "Fade");
}

// The connections the stored-form tests save: "Farewell" is the method the
// second program's build lacks.
struct SStoredConnection {
    const char* trigger;
    const char* target;
    const char* method;
};
inline const std::vector<SStoredConnection>& StoredConnections() {
    static const std::vector<SStoredConnection> connections = {
        {"OnSimpleTouchStart", "A", "Touch"},
        {"OnSimpleTouchStart", "B", "Poke"},
        {"OnSimpleTouchStart", "C", "Farewell"},
        {"OnUpdated", "A", "Tick"},
        {"OnUpdated", "B", "Poke"},
        {"OnAnimationEnd", "C", "AnimationEnded"},
        {"OnTap", "D", "Farewell"},
        {"OnTap", "A", "Poke"},
    };
    return connections;
}

// Connects StoredConnections; false when one is refused.
inline bool ConnectStored(const SceneHolder& scene) {
    bool all = true;
    for (const SStoredConnection& c : StoredConnections())
        all &= scene.Touch()->ConnectTriggerTo(c.trigger, scene.Handler(c.target), c.method);
    return all;
}

// "<method>@<target name>" of a connection; "?" for a target that is not
// loaded, "-" for an unbound connection.
inline std::string DescribeConnection(FunctionBase& connection) {
    const CallerBase* caller = connection.GetCaller(false);
    if (!caller || !connection.GetFunctionDef()) return "-";
    const std::shared_ptr<CRttiClass> target = CMorl::Morl()->FindObjectById(*caller->GetTargetGuid());
    return connection.GetFunctionName() + "@" + (target ? target->GetName() : std::string("?"));
}

// Trigger name -> its connections in order.
using ConnectionMap = std::map<std::string, std::vector<std::string>>;
inline ConnectionMap Connections(const CRttiClass& object) {
    ConnectionMap out;
    for (uint32_t i = 0; i < object.GetTriggerCount(); ++i) {
        const std::shared_ptr<CTrigger> trigger = object.GetTrigger(i);
        std::vector<std::string>& list = out[trigger->GetName()];
        for (uint32_t j = 0; j < trigger->GetConnectionCount(); ++j)
            list.push_back(DescribeConnection(*trigger->GetConnectionAt(j)));
    }
    return out;
}

inline std::string ToText(const ConnectionMap& connections) {
    std::string text;
    for (const auto& [trigger, list] : connections) {
        text += trigger + ":";
        for (const std::string& connection : list) text += " " + connection;
        text += "\n";
    }
    return text;
}

// The two stored forms of a hierarchy: the XML map and its binary twin.
struct SStoredForm {
    const char* name;
    const char* file;
    bool binary;
};
inline constexpr SStoredForm kStoredForms[] = {
    {"XML map", "scene.morlmap", false},
    {"binary twin", "scene.morlbin", true},
};

inline bool SaveScene(CHierarchy& hierarchy, const std::string& path, bool binary) {
    return binary ? hierarchy.SaveToStream(path) : hierarchy.Save(path, "");
}
inline bool LoadScene(CHierarchy& hierarchy, const std::string& path, bool binary) {
    return binary ? hierarchy.LoadFromStream(path, true) : hierarchy.Load(path, true);
}

}  // namespace kittrig

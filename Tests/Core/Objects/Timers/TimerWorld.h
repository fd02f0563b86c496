#pragma once
// The world of the timer tests: a started game folder, a map built from
// objects created by class name with fields set by name, written by the
// engine's writer (XML, or its binary twin) and read back by the real loader
// into a game or an editor hierarchy; a project that destroys the objects
// handed to it after its own update, as the game's frame does; running maps
// saved and loaded again; the real logger's lines.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace timerstest {

enum class EMapForm { Xml, Binary };

class TimerWorld {
public:
    TimerWorld();
    ~TimerWorld();
    TimerWorld(const TimerWorld&) = delete;
    TimerWorld& operator=(const TimerWorld&) = delete;

    // An object of the class in the map being written (under the root when
    // no parent is given).
    zk::HierarchyObjectPtr Make(const std::string& className, const std::string& name,
                                const zk::HierarchyObjectPtr& parent = nullptr);
    // Sets a field from its text through its property, as an edit does (the
    // object hears the change).
    static void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text,
                    const std::string& group = "");
    // Stores the text through the field alone, unheard: a value as a file
    // may carry it, which an edit would have corrected.
    static void Store(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    // A reference field naming the target.
    static void Refer(const zk::HierarchyObjectPtr& object, const std::string& field,
                      const zk::HierarchyObjectPtr& target);

    // Writes the map in the form and reads it into a new hierarchy whose
    // project is the world's.
    std::shared_ptr<zk::CHierarchy> Load(EMapForm form = EMapForm::Xml, bool editor = false);
    // Saves the running hierarchy as a game does and loads the save into a
    // new hierarchy; the old one is finalised.
    std::shared_ptr<zk::CHierarchy> SaveAndReload(const std::shared_ptr<zk::CHierarchy>& running);

    // One frame: the map updates, then the project (which destroys what was
    // handed to it).
    void Frame(const std::shared_ptr<zk::CHierarchy>& map, float step);
    void Frames(const std::shared_ptr<zk::CHierarchy>& map, float step, int count);
    zk::CProject& Project() { return *m_Project; }
    const zk::TestSupport::LogCapture& Log() const { return m_Log; }
    void ClearLog() { m_Log.Clear(); }

private:
    projecttest::ProjectWorld m_World;
    std::unique_ptr<projecttest::FileBuilder> m_Map;
    std::shared_ptr<zk::CHierarchy> m_ProjectHierarchy;
    std::shared_ptr<zk::CProject> m_Project;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Loaded;
    zk::TestSupport::LogCapture m_Log;
    int m_Files = 0;
};

// The object of that name anywhere in the hierarchy, as T.
template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    return projecttest::FindAs<T>(hierarchy, name);
}

// The object as T.
template <class T>
std::shared_ptr<T> As(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// The names of the object's children, in order.
std::vector<std::string> ChildNamesOf(const zk::CHierarchyObject& object);

}  // namespace timerstest

#pragma once
// The world of the flight tests: a game folder with the engine's services, a
// hierarchy laid out by the test, written by the engine's writer (as XML, or
// with its binary twin) and loaded back through the real loader, then
// stepped frame by frame.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>

namespace flighttest {

class FlightWorld {
public:
    FlightWorld();
    ~FlightWorld();
    FlightWorld(const FlightWorld&) = delete;
    FlightWorld& operator=(const FlightWorld&) = delete;

    // An object of the class in the hierarchy being written, under the
    // parent (the root when none).
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
        return m_Builder->Add<T>(name, parent);
    }
    // An object of the named class; empty for an unknown class.
    std::shared_ptr<zk::CRttiClass> AddClass(const std::string& className, const std::string& name,
                                             const std::shared_ptr<zk::CRttiClass>& parent = nullptr);
    // A field of a written object, by full name, from text.
    bool Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field, const std::string& text);
    // A reference field of a written object naming another written object.
    bool Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
              const std::shared_ptr<zk::CRttiClass>& target);

    // Writes the hierarchy to a file of its own (with its binary twin when
    // asked, which the loader then reads) and loads it; the loaded hierarchy
    // replaces the one before. Empty when the load fails.
    std::shared_ptr<zk::CHierarchy> Load(bool twin = false);
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_Loaded; }
    // The loaded object of that name.
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(m_Loaded, name);
    }
    // One frame of the loaded hierarchy.
    void Step(float seconds) { m_Loaded->Update(seconds); }

private:
    projecttest::ProjectWorld m_Project;
    std::unique_ptr<projecttest::FileBuilder> m_Builder;
    std::shared_ptr<zk::CHierarchy> m_Loaded;
    int m_Files = 0;
};

}  // namespace flighttest

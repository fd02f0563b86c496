#pragma once
// The world of the multi-flight and template tests: a game folder with the
// engine's services, a hierarchy laid out by the test, written by the
// engine's writer (as XML, or with its binary twin) and loaded back through
// the real loader, with a project that carries out deferred removals, then
// stepped frame by frame.

#include "Core/Source/Effects/EffectTypes.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CProject;
}

namespace mftest {

// An emitter of 40 particles a second for duration seconds, each living
// life seconds.
zk::SEmitter2DDesc MfEmitter(float duration, float life);

class MultiFlightWorld {
public:
    MultiFlightWorld();
    ~MultiFlightWorld();
    MultiFlightWorld(const MultiFlightWorld&) = delete;
    MultiFlightWorld& operator=(const MultiFlightWorld&) = delete;

    // An object of the class in the hierarchy being written, under the
    // parent (the root when none).
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const std::shared_ptr<zk::CRttiClass>& parent = nullptr) {
        return m_Builder->Add<T>(name, ObjectOf(parent));
    }
    // A field of a written object, by full name, from text.
    bool Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field, const std::string& text);
    // A reference field of a written object naming another written object.
    bool Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
              const std::shared_ptr<zk::CRttiClass>& target);
    // One more entry of a reference-list field.
    bool AddItem(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                 const std::shared_ptr<zk::CRttiClass>& target);
    // Writes an effect file of the emitters into the game folder, where the
    // effect manager finds it by the returned name.
    std::string WriteEffect(const std::string& stem, const std::vector<zk::SEmitter2DDesc>& emitters);
    // Writes the hierarchy (with its binary twin when asked, which the loader
    // then reads) and loads it; empty when the load fails.
    // edit may change the XML text before it is read (no twin then).
    std::shared_ptr<zk::CHierarchy> Load(bool twin = false, const std::function<void(std::string&)>& edit = {});
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_Loaded; }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return m_Loaded ? projecttest::FindAs<T>(m_Loaded, name) : nullptr;
    }
    // One frame: the loaded hierarchy, then the project (which carries out
    // the removals handed to it).
    void Frame(float seconds);
    void Step(float seconds) { m_Loaded->Update(seconds); }
    const std::shared_ptr<zk::CProject>& Project() const { return m_Project; }

private:
    zk::HierarchyObjectPtr ObjectOf(const std::shared_ptr<zk::CRttiClass>& object) const;

    projecttest::ProjectWorld m_World;
    std::unique_ptr<projecttest::FileBuilder> m_Builder;
    std::shared_ptr<zk::CHierarchy> m_Loaded;
    std::shared_ptr<zk::CHierarchy> m_ProjectHierarchy;
    std::shared_ptr<zk::CProject> m_Project;
    int m_Files = 0;
};

}  // namespace mftest

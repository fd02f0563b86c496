#pragma once
// Action chains as a game meets them: a game folder with the engine's
// services (ProjectWorld), a hierarchy laid out from objects created by class
// name with fields set by name, written by the engine's writer and loaded
// back through the real loader. Events are then fired on the loaded objects.
// Also: the registry round trip of one class, and a log capture that answers
// the captured lines.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace actiontest {

class ActionWorld {
public:
    // options: extra option-file entries; gameJson: the text of "game.json".
    explicit ActionWorld(const std::map<std::string, std::string>& options = {}, const std::string& gameJson = "{}");
    ~ActionWorld();
    ActionWorld(const ActionWorld&) = delete;
    ActionWorld& operator=(const ActionWorld&) = delete;

    projecttest::ProjectWorld& Project() { return m_Project; }
    // The game folder files are written to.
    std::string Game() const { return m_Project.Game(); }

    // The hierarchy being written: an object of the named class under the
    // parent (the root when none); empty for an unknown class.
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr);
    zk::HierarchyObjectPtr Root() const;
    // A field by its full name, from text; false when the object has no such
    // field or the field refuses the text.
    bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    // A reference field naming the target (the target's identity).
    bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);

    // Writes the hierarchy into the game folder with the engine's writer,
    // lets edit change the file's text (to name a class the writer cannot
    // make, say), and loads it through the real loader. The loaded hierarchy
    // replaces the one loaded before; empty when the load fails.
    std::shared_ptr<zk::CHierarchy> SaveAndLoad(const std::string& fileName = "actions.morlmap",
                                                const std::function<void(std::string&)>& edit = {});
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_Loaded; }
    // The loaded object of that name (anywhere in the tree).
    zk::HierarchyObjectPtr Find(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> FindAs(const std::string& name) const {
        return projecttest::FindAs<T>(m_Loaded, name);
    }

private:
    projecttest::ProjectWorld m_Project;
    std::unique_ptr<projecttest::FileBuilder> m_Builder;
    std::shared_ptr<zk::CHierarchy> m_Loaded;
};

// The real logger's lines while it lives.
class LogLines {
public:
    // The messages of one kind ('e' error, 'w' warning, 'm' message), in order.
    std::vector<std::string> Of(char kind) const { return m_Capture.Messages(kind); }
    std::vector<std::string> Messages() const { return Of('m'); }
    std::vector<std::string> Errors() const { return Of('e'); }
    std::vector<std::string> Warnings() const { return Of('w'); }
    // How many lines of the kind are exactly the text.
    size_t Count(char kind, const std::string& text) const;
    void Clear() { m_Capture.Clear(); }

private:
    zk::TestSupport::LogCapture m_Capture;
};

// The class through the registry: created by name, saved by the engine's
// writer (and as its binary twin), loaded back; every field and the flag
// word come back equal, and equal to what the constructor leaves (nothing
// was changed). Starts a game world of its own: call it outside any other.
void ExpectClassRoundTrip(const std::string& className);

}  // namespace actiontest

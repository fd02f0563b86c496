#pragma once
// The world of the flow-action tests: a started game folder, a map built
// from objects created by class name with fields set by name, written by the
// engine's writer and read back by its loader; running hierarchies saved
// with the game saver and loaded again; the log actions' lines as captured
// from the real logger.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace flowtest {

class FlowWorld {
public:
    FlowWorld();
    ~FlowWorld();
    FlowWorld(const FlowWorld&) = delete;
    FlowWorld& operator=(const FlowWorld&) = delete;

    // An object of the class in the map being written (under the root when
    // no parent is given).
    zk::HierarchyObjectPtr Make(const std::string& className, const std::string& name,
                                const zk::HierarchyObjectPtr& parent = nullptr);
    // A log action whose text is its own name.
    zk::HierarchyObjectPtr Log(const std::string& name, const zk::HierarchyObjectPtr& parent);
    // Sets a field from its text (group "" for fields without one).
    static void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text,
                    const std::string& group = "");
    static void Refer(const zk::HierarchyObjectPtr& object, const std::string& field,
                      const zk::HierarchyObjectPtr& target);

    // Writes the map as a map file and reads it into a new hierarchy.
    std::shared_ptr<zk::CHierarchy> Load();
    // Saves the hierarchy with the game saver and loads the save into a new
    // hierarchy; the old one is finalised.
    std::shared_ptr<zk::CHierarchy> SaveAndReload(const std::shared_ptr<zk::CHierarchy>& running);

    // The texts the log actions wrote since the last Clear.
    std::vector<std::string> Lines() const;
    std::vector<zk::TestSupport::CapturedLogEntry> LogActionEntries() const;
    void ClearLog() { m_Log.Clear(); }
    const zk::TestSupport::LogCapture& Captured() const { return m_Log; }

private:
    projecttest::ProjectWorld m_World;
    std::unique_ptr<projecttest::FileBuilder> m_Map;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Loaded;
    zk::TestSupport::LogCapture m_Log;
    int m_Files = 0;
};

template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    return projecttest::FindAs<T>(hierarchy, name);
}

}  // namespace flowtest

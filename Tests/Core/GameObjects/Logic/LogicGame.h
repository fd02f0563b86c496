#pragma once
// The game of the logic-object tests: the content "Hidden Garden" of
// GameContentWorld (a real project, a player profile made through the
// profile manager), whose garden map the test builds from objects created by
// class name, written by the engine's writer and loaded by the content.
// Games are saved through the project (the engine's game saver) and loaded
// back by a later start; the log actions' lines are read from the real
// logger.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace logictest {

class LogicGame {
public:
    LogicGame();
    LogicGame(const LogicGame&) = delete;
    LogicGame& operator=(const LogicGame&) = delete;

    // The scene of the garden map being written.
    zk::HierarchyObjectPtr Scene() const { return m_Scene; }
    // An object of the class in the garden map (in the scene by default).
    zk::HierarchyObjectPtr Make(const std::string& className, const std::string& name,
                                const zk::HierarchyObjectPtr& parent = nullptr);
    // A log action of that name writing the text.
    zk::HierarchyObjectPtr Log(const std::string& name, const std::string& text, const zk::HierarchyObjectPtr& parent);
    static void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);

    // Writes the garden map and starts the game; the garden as loaded.
    std::shared_ptr<zk::CHierarchy> Open();
    // Saves the running game, closes it and starts it again from the save.
    std::shared_ptr<zk::CHierarchy> SaveAndReopen();
    std::shared_ptr<zk::CHierarchy> Garden() const { return game.Map("garden.morlmap"); }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return projecttest::FindAs<T>(Garden(), name);
    }

    // The texts the log actions wrote since the last Clear.
    std::vector<std::string> Lines() const;
    void Clear() { log.Clear(); }

    projecttest::GameContentWorld game;
    zk::TestSupport::LogCapture log;

private:
    projecttest::FileBuilder m_Garden;
    zk::HierarchyObjectPtr m_Scene;
};

}  // namespace logictest

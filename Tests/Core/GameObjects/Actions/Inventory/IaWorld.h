#pragma once
// The played game of the item and inventory action tests: real map files
// through the real project. Its location "Level1" (level1.morlmap) holds the
// scene "Level1Scene" with the inventory bar "Inventory" (its item panel
// "ItemPanel") and whatever the test lays out, objects created by class name
// with fields set by name. Also the real logger's lines.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace iatest {

using FieldValues = std::map<std::string, std::string>;

// The map being written.
class IaMap {
public:
    IaMap(projecttest::FileBuilder& file, zk::HierarchyObjectPtr scene) : m_File(file), m_Scene(std::move(scene)) {}

    zk::HierarchyObjectPtr Scene() const { return m_Scene; }
    // An object of the class under the parent (the scene when none).
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr, const FieldValues& fields = {});
    void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    // A reference field naming the target.
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    // A list field of the count, its entry at index naming the target (none:
    // left empty).
    void LinkList(const zk::HierarchyObjectPtr& object, const std::string& field, size_t count,
                  const std::map<size_t, zk::HierarchyObjectPtr>& targets);
    // A log action writing the text when it fires.
    zk::HierarchyObjectPtr Log(const std::string& name, const zk::HierarchyObjectPtr& parent, const std::string& text);

private:
    projecttest::FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Scene;
};

class IaGame {
public:
    using Lay = std::function<void(IaMap&)>;
    // The game runs in "Level1" once built (check Entered()).
    explicit IaGame(const Lay& lay);

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        std::shared_ptr<T> found = m_Game.In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The named action through the firing protocol: its answer.
    bool FireAction(const std::string& name);
    // The object fires the event through the real FireActions.
    bool Fire(const std::string& owner, const std::string& event);
    // The lines of the log actions since the last call.
    std::vector<std::string> TakeNotes();
    // The error lines so far (kept across TakeNotes).
    std::vector<std::string> Errors() const;
    // The error lines of the log since it was last cleared, without the
    // cursor service's lines about the test folder's missing cursor image.
    std::vector<std::string> LoggedErrors() const;

    zk::TestSupport::LogCapture log;

private:
    projecttest::MapGame m_Game;
    bool m_Entered = false;
    std::vector<std::string> m_Errors;
};

}  // namespace iatest

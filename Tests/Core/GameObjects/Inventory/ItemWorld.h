#pragma once
// The played game of the item tests: real map files through the real
// project. Its location "Level1" (level1.morlmap) holds the scene
// "Level1Scene" with the inventory bar "Inventory" and its slots "Slot1" and
// "Slot2", the bar's item panel "ItemPanel" when asked for, and whatever the
// test lays out. The real logger's lines are captured from the start of the
// game on.

#include "Core/Source/GameObjects/GameObject.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInventory;
class CItem;
}  // namespace zk

namespace itemtest {

// A holder of items (as scene item objects and item boxes are): it answers
// the calls by name an item makes on its holder and notes them.
class CItemHolderProbe : public zk::CGameObject {
    ZK_RTTI_CLASS(CItemHolderProbe)
public:
    CItemHolderProbe() noexcept = default;

    void ItemFlightEnd(std::shared_ptr<zk::CItem> item);
    void ItemReturnedToMap(std::shared_ptr<zk::CItem> item);

    // "<call> <item name>", in call order.
    std::vector<std::string> calls;
};

// The map being written: typed objects whose members the writer stores.
struct ItemMap {
    projecttest::FileBuilder& file;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CInventory> inventory;

    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
        return file.Add<T>(name, parent ? parent : scene);
    }
    // A log action under the parent that writes the text when it fires;
    // name it "<event>_<anything>" to hang it under an event.
    void Note(const std::string& name, const zk::HierarchyObjectPtr& parent, const std::string& text);
};

struct ItemGameOptions {
    bool itemPanel = false;
    // Without the designer's slots the bar has nothing to build its row from
    // and takes no item.
    bool designerSlots = true;
};

class ItemGame {
public:
    using Lay = std::function<void(ItemMap&)>;
    explicit ItemGame(const Lay& lay, ItemGameOptions options = {});

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        std::shared_ptr<T> found = m_Game.In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The lines of the log actions since the last call.
    std::vector<std::string> TakeNotes();

    // Made before the game, so loading's lines are caught as well.
    zk::TestSupport::LogCapture log;

private:
    projecttest::MapGame m_Game;
    bool m_Entered = false;
};

}  // namespace itemtest

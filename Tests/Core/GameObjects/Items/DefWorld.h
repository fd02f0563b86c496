#pragma once
// The worlds of the item definition and instance tests. Maps are laid out
// from objects created by class name with fields set by name, written by the
// engine's writer into a temporary game folder and loaded through the real
// loader: either loose (DefFiles: the engine's services, no project) or
// played in the real project (DefGame: the location "Level1" on
// level1.morlmap, its scene "Level1Scene"), with the project's mechanics
// sounds, sound files and SDL's dummy audio device when asked. Also the
// probe classes the tests place in their maps.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace deftest {

using DefFields = std::map<std::string, std::string>;

// What an owner saw of an item when it heard of its destruction.
struct SDefDestroyNote {
    bool alive = true;
    bool selected = false;
    bool grabbed = false;
    bool live = false;
};

// An owner that notes what reaches it: the items whose change it hears, the
// state of an item it hears destroyed, and the sound suppression counter
// while an item is inserted. With refuseInsert set it takes no item.
class CDefProbeOwner : public zk::CItemV2Owner {
    ZK_RTTI_CLASS(CDefProbeOwner)
public:
    CDefProbeOwner() noexcept = default;

    bool InsertItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool animate) override;
    void OnItemChanged(const std::shared_ptr<zk::CItemV2Instance>& item) override { changed.push_back(item); }
    void OnItemDestroyed(const std::shared_ptr<zk::CItemV2Instance>& item) override;

    bool refuseInsert = false;
    std::vector<int32_t> suppressionWhileInserting;
    std::vector<std::shared_ptr<zk::CItemV2Instance>> changed;
    std::vector<SDefDestroyNote> destroyed;
};

// An item inventory that notes the sound suppression counter while an item
// is added, and takes none with refuseAdd set.
class CDefProbeInventory : public zk::CItemV2Inventory {
    ZK_RTTI_CLASS(CDefProbeInventory)
public:
    CDefProbeInventory() noexcept = default;

    bool AddItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool animate) override;

    bool refuseAdd = false;
    std::vector<int32_t> suppressionWhileAdding;
};

// The map being written.
class DefMap {
public:
    DefMap(projecttest::FileBuilder& file, zk::HierarchyObjectPtr top) : m_File(file), m_Top(std::move(top)) {}

    // An object of the class under the parent (the map's top object when
    // none), its fields set from text.
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name, const DefFields& fields = {},
                               const zk::HierarchyObjectPtr& parent = nullptr);
    void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    // A reference field naming the target.
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    zk::HierarchyObjectPtr Top() const { return m_Top; }
    std::shared_ptr<zk::CHierarchy> Hierarchy() const { return m_File.Get(); }

private:
    projecttest::FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Top;
};

using DefLay = std::function<void(DefMap&)>;

template <class T>
std::shared_ptr<T> DefAs(const zk::HierarchyObjectPtr& object) {
    return projecttest::HeldAs<T>(object);
}

// The GUID whose sixteen identifier bytes are the four words, in order.
zk::MORL_GUID DefGuidOfWords(const uint32_t (&words)[4]);
// The instance and widget name format filled by the test itself from the
// object's GUID.
std::string DefExpectedName(const std::string& base, const zk::CRttiClass& object);
// How many of the log's lines carry the message; each of them must be of
// the kind and come from the function.
size_t DefLinesOf(const zk::TestSupport::LogCapture& log, const std::string& message, char kind,
                  const std::string& function);
// Whether the live item list holds the instance.
bool DefIsLive(const std::shared_ptr<zk::CItemV2Instance>& instance);
// The live list's entries that belong to the hierarchy, in list order.
std::vector<std::shared_ptr<zk::CItemV2Instance>> DefLiveIn(const std::shared_ptr<zk::CHierarchy>& hierarchy);

// A loaded map and its definition "Lamp"; each empty when missing.
struct SDefLampMap {
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CItemV2Def> lamp;
};

// Services over a game folder, without a project.
class DefFiles {
public:
    DefFiles();
    ~DefFiles();
    DefFiles(const DefFiles&) = delete;
    DefFiles& operator=(const DefFiles&) = delete;

    std::string Game() const { return m_World.Game(); }
    // Writes the map (with its binary twin when asked); the hierarchy it was
    // written from is gone again when this returns.
    void Write(const std::string& fileName, const DefLay& lay, bool twin = false);
    // A fresh hierarchy read from the file, kept until the world goes or is
    // dropped; empty when the load fails.
    std::shared_ptr<zk::CHierarchy> Load(const std::string& fileName);
    // Writes the map and loads it.
    std::shared_ptr<zk::CHierarchy> WriteAndLoad(const DefLay& lay, const std::string& fileName = "items.morlmap");
    // Writes and loads the map of the layout, by default the definition
    // "Lamp" alone, and finds the lamp on it.
    SDefLampMap WriteAndLoadLamp(const DefLay& lay = nullptr);
    // Finalises a loaded hierarchy before the world goes.
    void Drop(const std::shared_ptr<zk::CHierarchy>& hierarchy);

    zk::TestSupport::LogCapture log;

private:
    projecttest::ProjectWorld m_World;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Loaded;
};

struct SDefGameSetup {
    // The project's mechanics sounds, each playing "<name>.snd".
    std::vector<std::string> mechanics;
    // Sound files of the game folder: ".snd" scripts and ".wav" samples,
    // all of one short tone.
    std::vector<std::string> soundFiles;
};

// The game entered at "Level1", its sounds heard when the setup names any.
class DefGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit DefGame(const DefLay& lay, const SDefGameSetup& setup = {});
    ~DefGame();

    bool Entered() const { return m_Entered; }
    bool HasAudio() const { return m_Audio; }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        std::shared_ptr<T> found = In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }

    ZarnelTest::PlayedSounds played;
    zk::TestSupport::LogCapture log;

private:
    bool m_Entered = false;
    bool m_Audio = false;
};

// Leaves the process-wide item state as a test found it: no selected or
// grabbed item and no sound suppression.
class DefItemState : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace deftest

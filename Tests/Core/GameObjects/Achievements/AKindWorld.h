#pragma once
// The world the achievement kinds are tried in: the minigame kit's real
// game (the room and the hall, the HUD, real minigames, the manual clock)
// with the project's achievements node on its own file, achievements.morlmap,
// holding the container "Container" and the achievements a test lays under
// it. Events reach the achievements the way the game sends them: reported by
// objects into the project's queue and delivered by the frames. The state
// of the achievements is the player's ("Alice"): it is written to the
// profile's state file and read back from it.

#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CAchievementContainer;
class CBasicAchievement;
class CProject_Achievements;
}  // namespace zk

namespace akind {

inline constexpr const char* kContainerName = "Container";

namespace Event = zk::EAchievementEvent;
namespace Category = zk::EAchievementCategory;
namespace Attribute = zk::EAchievementEventAttribute;
namespace State = zk::EAchievementState;
// Log lines of one achievement (see AchievementLines).
using KindLines = std::vector<std::string>;

// One event as a test sends it: who reports it, about what, and when
// (seconds; negative: the game time stamps it).
struct SSent {
    zk::HierarchyObjectPtr sender;
    int32_t event = 0;
    int32_t category = 0;
    zk::HierarchyObjectPtr object;
    int32_t attribute = 0;
    float time = -1.0f;
};

class KindWorld : public mgkit::World {
public:
    explicit KindWorld(mgkit::WorldOptions options = {});
    ~KindWorld();

    // --- The achievements file being written (before Start) ---
    zk::HierarchyObjectPtr ContainerOnFile() const { return m_Container; }
    template <class T>
    std::shared_ptr<T> AddAchievement(const std::string& name) {
        return m_File.Add<T>(name, m_Container);
    }
    projecttest::FileBuilder& AchievementsFile() { return m_File; }
    // Kit minigames "Game1" .. "GameN" (two tiles each) in the room.
    void AddGames(int count);
    // The written object (of the room's or the hall's file) leaves the
    // written map once the files are written: objects that register
    // process-wide (hidden-object scenes and inventories) would otherwise
    // take part in the game beside their loaded copies.
    void DropAfterWriting(const zk::HierarchyObjectPtr& written) { m_Dropped.push_back(written); }
    // Starts the game with the player's earlier achievement state removed.
    ::testing::AssertionResult StartGame(const std::string& location = mgkit::kRoom);

    // --- The running game ---
    std::shared_ptr<zk::CProject_Achievements> AchievementsNode() const;
    std::shared_ptr<zk::CAchievementContainer> Container() const;
    // The live achievement of that name (the state is read again whenever
    // the player changes).
    template <class T>
    std::shared_ptr<T> Live(const std::string& name) const {
        return projecttest::FindAs<T>(StateHierarchy(), name);
    }
    std::shared_ptr<zk::CHierarchy> StateHierarchy() const;
    // The depth of the container's context stack: in the room, the game's
    // group and the location's; a running minigame or scene adds its own.
    int32_t ContextDepth() const;
    // The event reported through the engine (into the project's queue), then
    // one frame that delivers it.
    void Send(const SSent& sent);
    // The events reported one after the other, one frame after all.
    void SendAll(const std::vector<SSent>& events);
    // The player's state written (the profiles are saved), another player
    // made active and then the player again: the state is read back from
    // the file into fresh objects.
    void SaveAndReadStateBack();
    std::string StateFile() const;

private:
    static mgkit::WorldOptions WithAchievements(mgkit::WorldOptions options, KindWorld* world);
    void RemoveState();

    void DropWritten();

    projecttest::FileBuilder m_File;
    zk::HierarchyObjectPtr m_Container;
    std::vector<zk::HierarchyObjectPtr> m_Dropped;
};

// The lines of the log at trace level or above whose text begins with the
// achievement's name and a colon, in order, without the name.
std::vector<std::string> AchievementLines(const zk::TestSupport::LogCapture& log, const std::string& name);

}  // namespace akind

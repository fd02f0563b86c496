#pragma once
// A real project for achievement tests, opened over a test world's started
// services: its achievements node holds a real container in its map
// ("achievements.morlmap", laid out by the test), two game contents
// ("Content_SE", "Content_CE") and a difficulty catalogue of three
// predefined levels ("Easy", "Medium", "Hard", easiest first). Events travel
// through the project's real queue; Deliver runs the main thread's delivery.
// Objects of other maps reach the achievements by identity (their
// references), so a test's own map may stand beside the project.

#include "Tests/Support/Game/ProjectWorld.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zk {
class CAchievementContainer;
class CPredefinedGameDifficulty;
class CProfileManager;
class CProject;
class CProject_Achievements;
class IProfile;
class IProfileManager;
}  // namespace zk

namespace projecttest {

// What a test lays out in the achievements map: the container, and the
// project's objects it may link to by identity (contents and levels by name).
struct AchievementsLayout {
    FileBuilder& map;
    std::shared_ptr<zk::CAchievementContainer> container;
    std::map<std::string, std::shared_ptr<zk::CHierarchyObject>> project;
};

// The player's profile of that name (made when missing) becomes the active
// one; the achievements take its state on their next delivery.
std::shared_ptr<zk::IProfile> ActivateProfile(zk::IProfileManager& manager, const std::string& name);

class AchievementsProject {
public:
    using Layout = std::function<void(AchievementsLayout&)>;
    // Writes the project and the achievements map into the world's game
    // folder (edit may change the map's text afterwards), runs written (a
    // world not started yet may start there) and opens the project; a world
    // started before learns of the new files.
    AchievementsProject(ProjectWorld& world, const Layout& layout, const std::function<void(std::string&)>& edit = {},
                        const std::function<void()>& written = {});
    ~AchievementsProject();
    AchievementsProject(const AchievementsProject&) = delete;
    AchievementsProject& operator=(const AchievementsProject&) = delete;

    bool Ready() const;
    // Makes the content current, as loading a game does, and delivers.
    void Play(const std::string& content);
    // The main thread's delivery until the queue is empty (completion
    // reports come back through the queue).
    void Deliver();
    // The player's profile (made when missing), then active; the
    // achievements load that profile's state.
    std::shared_ptr<zk::IProfile> Activate(const std::string& name);
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return FindAs<T>(StateHierarchy(), name);
    }
    std::shared_ptr<zk::CHierarchy> StateHierarchy() const;
    std::shared_ptr<zk::CAchievementContainer> Container() const;
    // The level of the catalogue by name, or empty.
    std::shared_ptr<zk::CPredefinedGameDifficulty> Level(const std::string& name) const;
    // Hands the profile the level's values, as choosing a level does.
    void ChooseLevel(const std::shared_ptr<zk::IProfile>& profile, const std::string& level) const;
    // Sends the event the game sends when a content is finished.
    void SendGameFinished();
    // Closes the project (also done by the destructor).
    void Close();

    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CProject_Achievements> node;
    std::shared_ptr<zk::CProfileManager> manager;
};

}  // namespace projecttest

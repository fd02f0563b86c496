#pragma once
// Classes: CAConScriptedAchievement, CAConAnswerTap
// The achievement container in a played game: the real project over map
// files in a temporary game folder, the player's real profile "Alice", the
// achievements node's map holding the container and achievements of a test
// kind whose verdicts the test scripts, and the content "Content_SE" with
// the locations "Room" (room.morlmap) and "Hall" (hall.morlmap). The room
// holds the presentation's target, its template scenario "Popup" (a width
// run with the label "TitleText" and the panel "IconImage" inside it) and
// the template labels and panel outside it; the hall holds a second target
// with a template scenario "HallPopup" of its own (title label "HallTitle").
// The icons "first.png", "first_done.png", "second.png" and "second_done.png"
// lie in the game folder. Events go through the project's real achievement
// queue.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Include/RTTI/ClassRegistration.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CProject_Achievements;
class CScenario;
class CWidget;
}  // namespace zk

namespace acontest {

// One event an achievement of the test kind was asked about.
struct AConHeard {
    std::string achievement;
    int32_t event = 0;
    int32_t category = 0;
    std::string sender;
    std::string object;
    float time = 0.0f;
    bool delayed = false;
};

// An achievement whose verdict the test scripts by the achievement's name
// (Pending without a script). Like every kind it takes full progress when
// it answers Completed; it records what it is asked, and notes the calls
// the container's loops make ("sync A1", "load A1", "reset A1",
// "cleared A1").
class CAConScriptedAchievement : public zk::CAchievement {
    ZK_RTTI_CLASS(CAConScriptedAchievement)
public:
    using Script = std::function<int32_t(const zk::SAchievementEventInfo&)>;
    CAConScriptedAchievement() = default;
    int32_t Notify(const std::shared_ptr<zk::CAchievementContainer>& container,
                   const zk::SAchievementEventInfo& event) override;
    void SyncProgress() override;
    void LoadPlatformProgress() override;
    void ResetProgress() override;
    void OnDeferredPresentationCleared() override;
    bool IsPlatformUnlockSuppressed() const override { return suppressed.count(GetName()) != 0; }

    static std::map<std::string, Script> scripts;
    static std::vector<AConHeard> heard;
    static std::vector<std::string> calls;
    // Achievements that keep out of the platform unlock.
    static std::set<std::string> suppressed;
    // Runs inside each noted call (a loop's achievement may change the lists).
    static std::function<void(CAConScriptedAchievement&)> onCall;
    static void Reset();

private:
    void Note(const char* what);
};

// The real container; it notes each answer it gives.
class CAConAnswerTap : public zk::CAchievementContainer {
    ZK_RTTI_CLASS(CAConAnswerTap)
public:
    CAConAnswerTap() = default;
    int NotifyAchievements(const zk::SAchievementEventInfo& event) override;
    static std::vector<int> answers;
};

// The object's name; "-" for none.
std::string AConNameOf(const std::shared_ptr<zk::CRttiClass>& object);

// A script completing on the first event of the kind and category.
CAConScriptedAchievement::Script CompletesOn(int32_t event, int32_t category);

// Where the container's presentation references point: field name to the
// name of an object of the room or hall map; "missing" names an object no
// map holds.
using AConReferences = std::vector<std::pair<std::string, std::string>>;
AConReferences AConFullPresentation();

struct AConOptions {
    // The container's class ("CAchievementContainer" or "CAConAnswerTap").
    std::string containerClass = "CAConAnswerTap";
    // Achievements of the test kind below the container, in this order.
    std::vector<std::string> achievements = {"A1", "A2"};
    AConReferences presentation = AConFullPresentation();
    bool keepCompletedGlobal = false;
    // "Game Content Type" of the content (2: the extras content).
    int contentKind = 0;
    // The player enters the room (else the game stays in the main menu,
    // no content current).
    bool enterRoom = true;
};

class AConGame : public projecttest::MapGame {
public:
    explicit AConGame(const AConOptions& options = {});
    ~AConGame();

    // The game runs, the profile's state is in place and what the start
    // reported is forgotten.
    bool Ready() const { return m_Ready; }
    std::shared_ptr<zk::CProject_Achievements> Achievements() const;
    std::shared_ptr<zk::CAchievementContainer> Container() const;
    std::shared_ptr<CAConScriptedAchievement> Achievement(const std::string& name) const;
    // An object of the room, the hall or the main menu by name.
    zk::HierarchyObjectPtr Object(const std::string& name) const;
    // An event reported by the sender (the project when empty) about the
    // object; the queue stamps it with the game time.
    void Send(int32_t event, int32_t category, const zk::HierarchyObjectPtr& object,
              const zk::HierarchyObjectPtr& sender = nullptr);
    // The project's achievements deliver their queue.
    void Deliver();
    // The names of the achievements asked, in order.
    static std::vector<std::string> Asked();

    // The copies of the scenario playing under the widget.
    std::vector<std::shared_ptr<zk::CScenario>> Copies(const std::string& target) const;
    // The title the copy under the target shows ("-" for none), now and
    // after each of the frames; more than one copy at a time fails the test.
    std::vector<std::string> Timeline(const std::string& target, int frames);
    // The timeline without repeats: what was shown, in turn.
    static std::vector<std::string> Turns(const std::vector<std::string>& timeline);

private:
    bool m_Ready = false;
};

}  // namespace acontest

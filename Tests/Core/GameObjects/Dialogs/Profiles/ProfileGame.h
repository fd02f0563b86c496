#pragma once
// The profile dialogs played over real map files through the real project:
// the main menu "MainMenu" (menu.morlmap: the scene "MenuScene" with the
// check action "Check"), and the dialogs map (dialogs.morlmap, the scene
// "DialogScene") with every profile dialog wired as a designer would:
//   Profiles      rows "Row0".., "ActiveName", buttons "New", "Delete",
//                 "Select", the marker "Selected", the effect "Over"
//   NewProfile    the edit box "NameBox", buttons "NameOK", "NameCancel"
//   DeleteQuestion  the label "Question", buttons "QuestionOK", "QuestionCancel"
//   BadName, ListFull, NoSelection, NoSoundCard (each with an "OK" button)
//   Corrupted     labels "Damaged0"..
// A dictionary gives DEFAULT_PLAYER, CORRUPTED_PROFILE_NAME and
// DELETE_QUESTION (and X); the rows' sounds are "row_over.snd" and
// "row_click.snd"; the game's custom events are recorded.

#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/ProjectGame.h"

#include "Core/Source/Services/FeaturePackServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBaseLabel;
class CCheckProfilesAction;
class CCreateNewProfileDialog;
class CDialog;
class CEditBox;
class CProfileDialog;
class CProfileManager;
class ILocaleSystem;
}  // namespace zk

namespace profiletest {

inline constexpr const char* kDefaultPlayerText = "Player";
inline constexpr const char* kCorruptedText = "Damaged profile";
inline constexpr const char* kQuestionText = "Delete $(PLAYER_NAME)? $(PLAYER_NAME) goes for good.";
inline constexpr const char* kProfileChange = "ce_profilechange()";
// The dictionary text of "X", which a name must never turn into.
inline constexpr const char* kExpandedText = "EXPANDED";
inline constexpr const char* kRowOverSound = "row_over.snd";
inline constexpr const char* kRowClickSound = "row_click.snd";

struct SProfileGameSetup {
    int rows = 4;
    std::string gameJson = "{}";
    bool noSoundCardNotice = true;
    bool corruptedNotice = true;
    int corruptedLabels = 3;
    bool useDefaultPlayerName = true;
    std::string defaultPlayerName = "DEFAULT_PLAYER";
    std::string questionCaption = "DELETE_QUESTION";
};

// Custom events as the feature pack's tracker hears them.
class CEventNotes : public zk::IEventTracker {
public:
    void ReportCustomEvent(const char* name, const char* value) override {
        notes.push_back(std::string(name ? name : "") + "|" + (value ? value : "(null)"));
    }
    void ReportAchievementEvent(const zk::SAchievementEventInfo&) override {}
    void ReportOptionsEvent() override {}
    void ReportMinigameLaunch(const char*) override {}
    void ReportUseHint(const char*) override {}
    void ReportMinigameEnd(const char*) override {}
    void ReportActionEvent() override {}
    // How often the profile change was reported.
    int ProfileChanges() const;
    std::vector<std::string> notes;
};

class CNotingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IFeaturePackService> GetService(int number, int) override {
        return number == zk::kFeaturePackEventTracker ? events : nullptr;
    }
    std::shared_ptr<CEventNotes> events = std::make_shared<CEventNotes>();
};

class ProfileGame : public projecttest::ProjectGame {
public:
    explicit ProfileGame(const SProfileGameSetup& setup = {});
    ~ProfileGame();

    // Profiles of these names saved (the first listed first), the files of
    // the 1-based positions in `damaged` (and their backups) overwritten
    // with bytes that do not parse, then the game started again over the
    // same files; false when it could not start.
    bool Seed(const std::vector<std::string>& names, const std::vector<int>& damaged = {});
    // A new manager over the same files, the project read again and its
    // start-up map entered.
    bool Restart(int frames = 1);
    // Frames of 0.05 s, each updated and drawn, then the main-thread queue.
    void Frames(int count = 1);
    // The check action of the main menu fired.
    void Check();

    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const;
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const;
    std::shared_ptr<zk::CProfileDialog> Profiles() const;
    std::shared_ptr<zk::CCreateNewProfileDialog> Naming() const;
    std::shared_ptr<zk::CEditBox> NameBox() const;
    std::shared_ptr<zk::CBaseLabel> Row(int index) const;
    std::shared_ptr<zk::CCheckProfilesAction> CheckAction() const;
    // The top dialog of the current map, or "(none)".
    std::string Top() const;
    // The names of the dialogs open in the current map, bottom first.
    std::vector<std::string> Open() const;
    // The trigger of the dialogs map's object fired, as its widget would.
    void Fire(const std::string& object, const std::string& trigger);
    void Key(int key);
    // Enter and Escape as the project's key handler receives them.
    static constexpr int kEnterKey = 19;
    static constexpr int kEscapeKey = 23;
    // The manager's profile names in list order.
    static std::vector<std::string> Names();
    static std::shared_ptr<zk::CProfileManager> Manager();
    std::string ProfilesFolder() const { return world.ProfilesFolder(); }
    CEventNotes& Events() const { return *m_Pack->events; }

    static constexpr float kProfileRowHeight = 40.0f;

private:
    // The project closed and the manager gone; StartAgain makes both anew.
    void ShutDown();
    bool StartAgain(int frames = 1);

    std::string m_DataFolder;
    std::shared_ptr<CNotingPack> m_Pack = std::make_shared<CNotingPack>();
    std::unique_ptr<projecttest::PackInstalled> m_PackInstalled;
    std::shared_ptr<zk::ILocaleSystem> m_PreviousLocale;
};

std::shared_ptr<zk::CHierarchyObject> FindInDialogs(const std::shared_ptr<zk::CProject>& project,
                                                    const std::string& name);

template <class T>
std::shared_ptr<T> ProfileGame::Get(const std::string& name) const {
    std::shared_ptr<zk::CHierarchyObject> object = FindInDialogs(project, name);
    return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

}  // namespace profiletest

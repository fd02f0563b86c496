#pragma once
// Participants: how the game's features take part in the project's game flow
// without the project knowing them. A feature wing derives from
// CProjectParticipant, overrides the hooks it needs and registers one
// instance, either for the life of the process (ZK_PROJECT_PARTICIPANT in its
// source file) or for a while (a CProjectParticipantRegistration, as tests
// do). The project's own cases are participants too, so the order below is
// the whole game's order.
//
// The project calls a hook on every registered participant in rank order,
// lowest rank first (participants of equal rank in the order they were
// registered). For Escape and the back key the first participant that takes
// the key ends the walk, so the ranks (ParticipantRank) keep the game's order
// of precedence; every other hook reaches every participant.
//
// Participants register during static initialisation or on the main thread;
// the hooks run on the main thread. A participant holds no state of the
// project: it finds its feature's objects through the project it is handed.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CDialog;
class CHierarchy;
class CHierarchyObject;
class CItem;
class CProject;
class CProject_GameContent;
class CWidget;
class CZoomContent;
class IMapHintEffects;
struct SAchievementEventInfo;
struct SHintData;

// The ranks, in the order the project asks participants. The first block
// holds the cases of Escape and the back key, in their order of precedence
// (the top dialog is asked before all of them); participants without a key
// case follow.
namespace ParticipantRank {
inline constexpr int Cutscene = 100;         // a playing cut-scene is skipped
inline constexpr int Tutorial = 200;         // a running tutorial opens the in-game menu
inline constexpr int TravelMap = 300;        // the shown travel map is hidden
inline constexpr int Diary = 400;            // the open diary closes
inline constexpr int ReplacementGame = 500;  // a hidden-object scene's replacement game is hidden
inline constexpr int ItemPanel = 600;        // the item panel gives its item back
inline constexpr int Zoom = 700;             // the open close-up closes
inline constexpr int ExtrasPages = 800;      // the extras pages go back one page
inline constexpr int NodeBackButton = 900;   // the map's own back button
inline constexpr int InGameMenu = 1000;      // in a game, the in-game menu opens
inline constexpr int FeaturePackOverlay = 1100;
inline constexpr int BackToMainMenu = 1200;  // a map that goes back to the main menu
inline constexpr int QuitQuestion = 1300;    // in the main menu, the quit question
// Participants without a key case take a rank from here on; among them the
// rank is the order in which they save their part of a game.
inline constexpr int AfterKeyCases = 2000;
}  // namespace ParticipantRank

// Escape (key 27) or the back key (132) reaching the game once no dialog took
// it. handled: a widget already acted on the key.
struct SBackKeyEvent {
    int32_t key = 0;
    bool back = false;
    bool handled = false;
};

class CProjectParticipant {
public:
    CProjectParticipant(std::string name, int rank) : m_Name(std::move(name)), m_Rank(rank) {}
    virtual ~CProjectParticipant() = default;
    CProjectParticipant(const CProjectParticipant&) = delete;
    CProjectParticipant& operator=(const CProjectParticipant&) = delete;

    const std::string& GetName() const { return m_Name; }
    int GetRank() const { return m_Rank; }

    // Escape and the back key: true when this participant took the key.
    virtual bool OnBackKey(CProject& project, const SBackKeyEvent& event);
    // True when the key belongs to something inside the top dialog (a
    // cut-scene playing in it), which gets it before the dialog closes.
    virtual bool KeepsBackKeyFromDialog(CProject& project, CDialog& top);
    // Once a frame, after the maps and the cursor were updated.
    virtual void OnFrame(CProject& project, float step);
    // Queued game events are handled now: a content unloads, or a
    // fast-forward before a save passed maps (the frame itself calls
    // OnFrame).
    virtual void OnProcessGameEvents(CProject& project);
    // A game event (an achievement event) from the project or a scene object.
    virtual void OnGameEvent(CProject& project, const SAchievementEventInfo& info);
    // The current game content changes (either may be empty).
    virtual void OnGameContentChanging(CProject& project, const std::shared_ptr<CProject_GameContent>& previous,
                                       const std::shared_ptr<CProject_GameContent>& next);
    // The game was saved: the content's own save is done; each participant
    // saves its part now.
    virtual void OnSaveGame(CProject& project);
    // The application gained or lost the focus.
    virtual void OnApplicationFocus(CProject& project, bool focused);
    // The item in the player's hand is let go without going back to its
    // place (a dialog opened over the game, a close-up closed by key).
    virtual void LetGoOfItemInHand(CProject& project);
    // True when the tapped widget is one of this feature's own controls,
    // whose taps are no taps on the scene.
    virtual bool IsOwnControl(CProject& project, const CHierarchyObject& tapped);
    // Fast-forward: fills the actions the game would take next (the last one
    // is taken) and answers whether it found any; customSeed: the search of
    // the step-limited runs.
    virtual bool FindFastForwardSteps(CProject& project, bool customSeed,
                                      std::vector<std::shared_ptr<SHintData>>& actions);
    // Fast-forward: performs a step the project cannot perform itself;
    // true when it did.
    virtual bool PerformFastForwardStep(CProject& project, const SHintData& action);
    // A game object asks the hint system to stop its hint effects.
    virtual void StopHintEffects(CProject& project);
    // The hint search's map step: the game map of the hierarchy when it
    // has a hint elsewhere (true, map set); false when this feature has no
    // map there or the map has nothing to offer.
    virtual bool FindMapHint(CProject& project, const std::shared_ptr<CHierarchy>& hierarchy,
                             std::shared_ptr<CHierarchyObject>& map);
    // The map's part of showing a map hint through the given effects; true
    // when this feature owns the map.
    virtual bool ShowMapHint(CProject& project, const std::shared_ptr<CHierarchyObject>& map, IMapHintEffects& effects);
    // The cursor of this feature's active gamepad controller: its point and
    // size in global coordinates; false when no such controller is active.
    virtual bool FindActiveGamepadCursor(CProject& project, vec2& point, vec2& size);
    // The HUD fast-forwards its transitions: the feature ends the one it
    // plays beside the HUD (the inventory bar's running effect scenario).
    virtual void FastForwardHudTransitions(CProject& project);
    // The HUD's minigame buttons hide (fadeIn true) or show (false): the
    // hint system's own button fades the other way.
    virtual void FadeHintButton(CProject& project, bool fadeIn);
    // A zoom was shown or closed (shown false), or starts to close
    // (closing true): the feature's display follows (the active
    // hidden-object inventory's labels).
    virtual void OnZoomChanged(CProject& project, bool closing);
    // The hint system's answer whether the item has a use inside the zoom
    // content: true with useful set when this feature answers; false when it
    // has no hint system.
    virtual bool FindItemUseHint(CProject& project, const std::shared_ptr<CItem>& item,
                                 const std::shared_ptr<CZoomContent>& content, bool& useful);

private:
    std::string m_Name;
    int m_Rank;
};

// The registered participants, in rank order.
class CProjectParticipants {
public:
    static void Register(const std::shared_ptr<CProjectParticipant>& participant);
    static void Unregister(const CProjectParticipant* participant);
    // The list as it is now; a registration meanwhile makes a new list, so a
    // walk over this one is not disturbed (and allocates nothing).
    static std::shared_ptr<const std::vector<std::shared_ptr<CProjectParticipant>>> GetAll();

    // Calls the function on every participant, in rank order.
    template <class Function>
    static void ForEach(Function&& call) {
        const auto all = GetAll();
        for (const std::shared_ptr<CProjectParticipant>& participant : *all) call(*participant);
    }
    // Calls the function on the participants in rank order until one answers
    // true; answers whether one did.
    template <class Function>
    static bool Any(Function&& call) {
        const auto all = GetAll();
        for (const std::shared_ptr<CProjectParticipant>& participant : *all)
            if (call(*participant)) return true;
        return false;
    }
};

// Registers a participant while it lives.
class CProjectParticipantRegistration {
public:
    explicit CProjectParticipantRegistration(std::shared_ptr<CProjectParticipant> participant);
    ~CProjectParticipantRegistration();
    CProjectParticipantRegistration(const CProjectParticipantRegistration&) = delete;
    CProjectParticipantRegistration& operator=(const CProjectParticipantRegistration&) = delete;

private:
    std::shared_ptr<CProjectParticipant> m_Participant;
};

}  // namespace zk

// Registers one instance of the participant class for the life of the
// process; put it in the wing's source file, at namespace scope.
#define ZK_PROJECT_PARTICIPANT(ParticipantClass)                                    \
    static const bool s_##ParticipantClass##Registered = [] {                       \
        ::zk::CProjectParticipants::Register(std::make_shared<ParticipantClass>()); \
        return true;                                                                \
    }()

#pragma once
// The game event reporter: game code everywhere reports notable moments of
// play (a minigame started, a hint used, a setting changed) through one
// operation per kind of event. The engine root holds the engine's reporter
// (CEventReporter, EventReporter.h), which turns each report into a JSON
// fragment for the feature pack's event-tracking service. Paths are object
// paths as the callers produce them (usually the object's GetPath).
//
// Every operation has an empty default so that recorders in tests override
// only what they watch.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CProject;

class IEventReporter {
public:
    virtual ~IEventReporter() = default;

    // "startnewgame": the tracking service's first event of a new session.
    virtual void ReportStartNewGame() {}
    // "openstoreaction" with the value as "eventdata".
    virtual void ReportOpenStoreAction(int32_t /*value*/) {}
    // "showhelpdialog".
    virtual void ReportShowHelpDialog() {}
    // "showachievementsdialog", with the current hierarchy's name in a game.
    virtual void ReportShowAchievementsDialog() {}
    // "enterlocation".
    virtual void ReportEnterLocation(const std::string& /*path*/) {}
    // Hidden-object scenes: "startho"; "finishho" with the play time
    // (milliseconds); "hominigameused" with whether a minigame was played.
    virtual void ReportStartHO(const std::string& /*path*/) {}
    virtual void ReportFinishHO(const std::string& /*path*/, int32_t /*playTime*/) {}
    // Interactive hidden-object scenes: "startihos"; "finishihos" with the
    // play time.
    virtual void ReportStartIHOS(const std::string& /*path*/) {}
    virtual void ReportFinishIHOS(const std::string& /*path*/, int32_t /*playTime*/) {}
    virtual void ReportHOMinigameUsed(const std::string& /*path*/, int32_t /*used*/) {}
    // Minigames: "finishmg" with the active time; "skipmg" with the active
    // time less the skip time (never negative); "startmg".
    virtual void ReportFinishMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
    virtual void ReportSkipMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
    virtual void ReportStartMG(const std::string& /*path*/) {}
    // Cut-scenes: "skipcutscene" with the time it ran (not while the project
    // fast-forwards); "startcutscene".
    virtual void ReportSkipCutscene(const std::string& /*path*/, int32_t /*time*/) {}
    virtual void ReportStartCutscene(const std::string& /*path*/) {}
    // "showmap": the travel map started to show.
    virtual void ReportShowMap(const std::string& /*path*/) {}
    // "skiptutorial".
    virtual void ReportSkipTutorial(const std::string& /*path*/) {}
    // An event of the caller's name: a tracked game event when gameEvent is
    // set and a game content is current, else a plain event. The first form
    // sends the value as "eventdata"; the third gives location and object
    // directly instead of splitting a path.
    virtual void ReportCustomEvent(const std::string& /*name*/, const std::string& /*path*/, int32_t /*value*/,
                                   bool /*gameEvent*/) {}
    virtual void ReportCustomEvent(const std::string& /*name*/, const std::string& /*path*/, bool /*gameEvent*/) {}
    virtual void ReportCustomEvent(const std::string& /*name*/, const std::string& /*object*/,
                                   const std::string& /*location*/, int32_t /*value*/, bool /*gameEvent*/) {}
    // "itemcollect": an item collected into an inventory, with the name of
    // the inventory's hierarchy as the location.
    virtual void ReportItemCollect(const std::string& /*path*/, const std::string& /*locationName*/) {}
    // "itemgooduse": a good use of an item, with how it was held.
    virtual void ReportItemGoodUse(const std::string& /*path*/, const std::string& /*locationName*/,
                                   int32_t /*value*/) {}
    // "usehint": a hint used on the object, with whether it was shown.
    virtual void ReportUseHint(const std::string& /*path*/, bool /*value*/) {}
    // "opendiary".
    virtual void ReportOpenDiary(const std::string& /*path*/) {}
    // "openstrategyguide".
    virtual void ReportOpenStrategyGuide() {}
    // "showrateprompt" with the value, at the current hierarchy.
    virtual void ReportShowRatePrompt(int32_t /*value*/) {}
    // "rateaction".
    virtual void ReportRateAction() {}
    // Player settings: "voiceoversenabledchanged", "lefthandedmodechanged"
    // (0 or 1) and "difficultychanged" (the difficulty).
    virtual void ReportVoiceOversEnabledChanged(bool /*enabled*/) {}
    virtual void ReportLeftHandedModeChanged(bool /*enabled*/) {}
    virtual void ReportDifficultyChanged(int32_t /*difficulty*/) {}
    // "opennewsletter".
    virtual void ReportOpenNewsletter() {}
    // Asks the tracking service to send its queue now.
    virtual void FlushEvents() {}
    // The project the root just loaded: it gives the game content, the game
    // time and the current hierarchy of every report.
    virtual void SetProject(const std::weak_ptr<CProject>& /*project*/) {}

    // A solved hidden-object scene in which minigames were played: their
    // play times (milliseconds). The tracking service defines no event for
    // them, so the engine's reporter sends nothing; recorders may note them.
    virtual void ReportHoMinigameTimes(const std::string& /*path*/, int32_t /*minigameTime*/,
                                       int32_t /*hoMinigameTime*/) {}
};

// The running engine's reporter; empty before start-up and after shut-down.
std::shared_ptr<IEventReporter> GetEventReporter();
void SetEventReporter(const std::shared_ptr<IEventReporter>& reporter);

}  // namespace zk

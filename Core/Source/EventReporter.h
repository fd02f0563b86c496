#pragma once
// The game event reporter: player settings that analytics want to know about.
// The engine root holds one when the game has a reporting service; without
// one nothing is reported.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CProject;

class IEventReporter {
public:
    virtual ~IEventReporter() = default;
    // Event "voiceoversenabledchanged".
    virtual void ReportVoiceoversEnabledChanged(bool enabled) = 0;
    // Event "lefthandedmodechanged".
    virtual void ReportLeftHandedModeChanged(bool enabled) = 0;
    // Event "difficultychanged".
    virtual void ReportDifficultyChanged(int difficulty) = 0;
    // The project the root just loaded; reporters that report per game
    // keep it.
    virtual void SetProject(const std::shared_ptr<CProject>& /*project*/) {}
    // Hidden-object scenes, by the instance's path: its first start in this
    // run; when it is solved, the play times (milliseconds) of the minigames
    // played in it and then its own.
    virtual void ReportHoInstanceStarted(const std::string& /*path*/) {}
    virtual void ReportHoMinigameTimes(const std::string& /*path*/, int32_t /*minigameTime*/,
                                       int32_t /*hoMinigameTime*/) {}
    virtual void ReportHoInstancePlayTime(const std::string& /*path*/, int32_t /*time*/) {}
    // A second-generation HO game's instance was solved: whether a minigame
    // was played in it (event "hominigameused").
    virtual void ReportHoMinigameUsed(const std::string& /*path*/, bool /*used*/) {}
    // Interactive hidden-object scenes, by the instance's path: started
    // (event "startihos"); finished, with the play time (event
    // "finishihos").
    virtual void ReportStartIHOS(const std::string& /*path*/) {}
    virtual void ReportFinishIHOS(const std::string& /*path*/, int32_t /*playTime*/) {}
    // Minigames, by the minigame's path: started (event "startmg"); solved
    // with the active time, and skipped with the active time less the skip
    // time (milliseconds, never negative) (events "finishmg", "skipmg").
    virtual void ReportStartMG(const std::string& /*path*/) {}
    virtual void ReportFinishMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
    virtual void ReportSkipMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
    // An item collected into an item inventory: the item's definition name
    // and the name of the inventory's hierarchy (event "itemcollect").
    virtual void ReportItemCollect(const std::string& /*itemName*/, const std::string& /*hierarchyName*/) {}
    // The travel map started to show: the map's path (event "showmap").
    virtual void ReportShowMap(const std::string& /*path*/) {}
    // A good use of an inventory item: the item's path name, the name of the
    // inventory's hierarchy and how the item was held (the item-cursor
    // state); event "itemgooduse".
    virtual void ReportItemGoodUse(const std::string& /*itemName*/, const std::string& /*hierarchyName*/,
                                   int32_t /*value*/) {}
};

// The reporter the engine root makes at start-up: it knows the loaded
// project and reports nothing else until the game has a reporting service.
class CEventReporter : public IEventReporter {
public:
    void ReportVoiceoversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void SetProject(const std::shared_ptr<CProject>& project) override { m_Project = project; }
    // Empty once the project is gone.
    std::shared_ptr<CProject> GetProject() const { return m_Project.lock(); }

private:
    std::weak_ptr<CProject> m_Project;
};

// The running engine's reporter; empty when the game has none.
std::shared_ptr<IEventReporter> GetEventReporter();
void SetEventReporter(const std::shared_ptr<IEventReporter>& reporter);

}  // namespace zk

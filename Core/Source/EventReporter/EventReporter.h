#pragma once
// CEventReporter: the engine's event reporter. Each report becomes a JSON
// fragment (the inside of an object, without braces) for the feature
// pack's event-tracking service:
//   event only:               "event", "gamecontent"
//   event with path:          "event", "location", "object", "gamecontent"
//   event with path and data: "event", "location", "object", "eventdata",
//                             "gamecontent"
// All values are JSON strings, numbers included; every inserted text is
// escaped, so names from data never change the fragment's fields.
// "gamecontent" is the kind of the project's current game content (4 when
// none is current, 0 without a project). A report goes out as a tracked
// game event (with the game time and the session; only while the current
// content has "Enable Tracking" set), as a plain event, or automatically
// (a game event inside a game content, a plain event outside one). The
// reporter keeps nothing but its project.

#include "Core/Source/EventReporter/IEventReporter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IEventTrackingService;

class CEventReporter : public IEventReporter {
public:
    // A path split into the fragment's "location" and "object".
    struct SPathParts {
        std::string location;
        std::string object;
    };

    void ReportStartNewGame() override;
    void ReportOpenStoreAction(int32_t value) override;
    void ReportShowHelpDialog() override;
    void ReportShowAchievementsDialog() override;
    void ReportEnterLocation(const std::string& path) override;
    void ReportStartHO(const std::string& path) override;
    void ReportFinishHO(const std::string& path, int32_t playTime) override;
    void ReportStartIHOS(const std::string& path) override;
    void ReportFinishIHOS(const std::string& path, int32_t playTime) override;
    void ReportHOMinigameUsed(const std::string& path, int32_t used) override;
    void ReportFinishMG(const std::string& path, int32_t activeTime) override;
    void ReportSkipMG(const std::string& path, int32_t activeTime) override;
    void ReportStartMG(const std::string& path) override;
    void ReportSkipCutscene(const std::string& path, int32_t time) override;
    void ReportStartCutscene(const std::string& path) override;
    void ReportShowMap(const std::string& path) override;
    void ReportSkipTutorial(const std::string& path) override;
    void ReportCustomEvent(const std::string& name, const std::string& path, int32_t value, bool gameEvent) override;
    void ReportCustomEvent(const std::string& name, const std::string& path, bool gameEvent) override;
    void ReportCustomEvent(const std::string& name, const std::string& object, const std::string& location,
                           int32_t value, bool gameEvent) override;
    void ReportItemCollect(const std::string& path, const std::string& locationName) override;
    void ReportItemGoodUse(const std::string& path, const std::string& locationName, int32_t value) override;
    void ReportUseHint(const std::string& path, bool value) override;
    void ReportOpenDiary(const std::string& path) override;
    void ReportOpenStrategyGuide() override;
    void ReportShowRatePrompt(int32_t value) override;
    void ReportRateAction() override;
    void ReportVoiceOversEnabledChanged(bool enabled) override;
    void ReportLeftHandedModeChanged(bool enabled) override;
    void ReportDifficultyChanged(int32_t difficulty) override;
    void ReportOpenNewsletter() override;
    void FlushEvents() override;
    void SetProject(const std::weak_ptr<CProject>& project) override { m_Project = project; }

    // Empty once the project is gone.
    std::shared_ptr<CProject> GetProject() const { return m_Project.lock(); }

    // Path splitting: a leading "Save" loses everything up to and including
    // the first underscore at or after index 6 ("SaveCE": index 8); then the
    // text before the first dot is the location, the rest the object.
    static std::string ShortenSavePath(const std::string& path);
    static SPathParts SplitPath(const std::string& path);
    // The three fragment forms; a missing path (null) gives the event-only
    // form, or empty location and object when data goes with it.
    static std::string EventFragment(const std::string& event, int32_t gameContent);
    static std::string PathFragment(const std::string& event, const std::string* path, int32_t gameContent);
    static std::string DataFragment(const std::string& event, const std::string* path, int32_t value,
                                    int32_t gameContent);
    static std::string DataFragment(const std::string& event, const SPathParts& parts, int32_t value,
                                    int32_t gameContent);

private:
    // The current content's kind, 4 without a content, 0 without a project.
    int32_t GetGameContentKind() const;
    bool HasCurrentContent() const;
    // The name of the project's current hierarchy; empty without one.
    std::string GetCurrentHierarchyName() const;
    // The feature pack's tracking service; empty without either.
    std::shared_ptr<IEventTrackingService> GetTrackingService() const;
    // The text an item report splits: the location's name, a dot and the
    // item's path shortened by the save-prefix rule.
    static std::string ItemText(const std::string& path, const std::string& locationName);

    // The three deliveries.
    void ReportGameEvent(const std::string& fragment);
    void SendPlainEvent(const std::string& fragment);
    void ReportAutomatic(const std::string& fragment);
    // Custom events: a game event when asked for and a content is current,
    // else a plain event.
    void DeliverCustomEvent(const std::string& fragment, bool gameEvent);

    std::weak_ptr<CProject> m_Project;
};

}  // namespace zk

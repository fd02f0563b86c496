#pragma once
// CHOSurvey: a panel for play-testing hidden-object scenes. Placed once in a
// game, it moves itself under the HUD on the first enter with "Show Survey
// Dialogs" set, and so stays across locations. From then on a click on a
// hidden object opens the survey's dialog (the object's image and name)
// instead of picking it; the tester's answer (one of the dialog's buttons)
// is appended to the log "SL_<project>_<start time>.csv" in the working
// folder with timings and the clicks made since the last answer, and only
// then is the object picked. With the dialogs off nothing shows.
//
// The survey also keeps scenes playable: a location behind a hidden-object
// switcher whose instances are all done while objects are left gets an
// extra instance "Survey_<file name>".
//
// The last survey loaded with its panels set is the active one; hidden
// objects ask it before they let a click pick them.
//
// Files: HOSurvey.cpp (fields, load, location, dialog and answers),
// HOSurveyInstances.cpp (the switchers and the extra instances),
// HOSurveyLog.cpp (the log file and its line).

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zk {

class CHierarchy;
class CHOItemBase;
class CHOSwitcher;
struct SEventCallInfo;

class CHOSurvey : public CPanel {
    ZK_RTTI_CLASS(CHOSurvey)

public:
    CHOSurvey() noexcept = default;

    // --- Inherited operations ---
    // Panels unset: one error line, and the survey stays inert. Otherwise
    // the panel's load, registration as the active survey, the log path and
    // every button below connected to "LogSurvey".
    void OnLoad() override;
    // The panel's update, then one more click when the left button was
    // pressed in this frame.
    void Update(float timeStep) override;
    void EnterLocation() override;
    // Leaving a location leaves the survey as it is.
    void LeaveLocation() override {}

    // --- Operations added by the class, in their order ---
    // Bound method "ShowPanel": the dialog for an active, unfound object.
    virtual void ShowPanel(const SEventCallInfo& info);
    // Bound method "LogSurvey": the answer's line, then the pick.
    virtual void LogSurvey(const SEventCallInfo& info);
    // Moved under the HUD with the dialogs on: clicks do not pick.
    virtual bool IsBlockingPicks() const { return m_ConnectedToHud && m_ShowSurveyDialogs; }
    // For every HO switcher of the survey's hierarchy: its target gets a
    // survey instance when it needs one (never when keepExisting is set),
    // and on success the switcher's "ho" cheat runs.
    virtual void RefreshSwitchers(bool keepExisting);
    // False for a missing hierarchy or one whose objects are all found.
    // True when an instance runs, an unfinished one belongs to the current
    // content, or keepExisting is set. Otherwise a "Survey_<file name>"
    // instance is made (handed to the switcher); whether it has an inventory.
    virtual bool EnsureSurveyInstance(const std::shared_ptr<CHierarchy>& hierarchy, bool keepExisting,
                                      const std::shared_ptr<CHOSwitcher>& switcher);

    // Every hidden object of the survey's hierarchy: "OnClick" to
    // "ShowPanel", once.
    void AttachEventsToObjects();
    // The found hidden objects of the hierarchy, and all of them.
    static std::pair<int32_t, int32_t> GetFoundItemsCount(const std::shared_ptr<CHierarchy>& hierarchy);
    // The survey registered last, empty when none is alive.
    static std::shared_ptr<CHOSurvey> GetInstance();

    const std::string& GetLogFilePath() const { return m_LogFilePath; }
    const std::string& GetHierarchyFileName() const { return m_HierarchyFileName; }
    int32_t GetClickCount() const { return m_ClickCount; }
    bool IsConnectedToHud() const { return m_ConnectedToHud; }
    std::shared_ptr<CHOItemBase> GetCurrentItem() const { return m_CurrentItem.lock(); }

    reference_ptr<CHierarchyObject> m_HOImagePanel;  // "HO Image Panel"
    reference_ptr<CHierarchyObject> m_HOLabel;       // "HO Label"
    reference_ptr<CHierarchyObject> m_HODialog;      // "HO Dialog"
    bool m_ShowSurveyDialogs = false;                // "Show Survey Dialogs"

private:
    // The survey's hierarchy time; 0 outside a hierarchy.
    double HierarchyTime() const;
    // The identity of the survey's hierarchy; null outside one.
    MORL_GUID HierarchyIdentity() const;
    // Puts the object's picture into "HO Image Panel", fitted into the
    // panel's parent without enlarging it.
    void ShowItemPicture(CHOItemBase& item);

    // Weak: the object's map may be unloaded while the dialog shows.
    std::weak_ptr<CHOItemBase> m_CurrentItem;
    std::string m_HierarchyFileName;
    std::string m_ItemName;
    std::string m_LogFilePath;
    // Loaded with its panels set; otherwise it stays inert.
    bool m_Loaded = false;
    bool m_ConnectedToHud = false;
    int32_t m_ClickCount = 0;
    double m_ReferenceTime = 0.0;
    MORL_GUID m_EnteredHierarchy;
    double m_ConnectedAtTime = -1.0;
    bool m_PendingRefresh = true;
};

}  // namespace zk

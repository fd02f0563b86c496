#pragma once
// CHOSurvey: lets testers answer questions about each hidden object while
// playing. This form keeps the survey's fields and registers itself as the
// active survey when it loads with its panels set; it never blocks picks
// (it is never connected to the HUD yet). The questions, the dialog and
// the log file come with the survey's own issue.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHOSurvey : public CPanel {
    ZK_RTTI_CLASS(CHOSurvey)

public:
    CHOSurvey() noexcept = default;

    void OnLoad() override;
    // The survey registered last, empty when none is alive.
    static std::shared_ptr<CHOSurvey> GetActiveSurvey();
    // A survey moved under the HUD with its dialogs on stops the picks.
    bool IsBlockingPicks() const { return m_ConnectedToHud && m_ShowSurveyDialogs; }

    reference_ptr<CHierarchyObject> m_HOImagePanel;  // "HO Image Panel"
    reference_ptr<CHierarchyObject> m_HOLabel;       // "HO Label"
    reference_ptr<CHierarchyObject> m_HODialog;      // "HO Dialog"
    bool m_ShowSurveyDialogs = false;                // "Show Survey Dialogs"

private:
    bool m_ConnectedToHud = false;
};

}  // namespace zk

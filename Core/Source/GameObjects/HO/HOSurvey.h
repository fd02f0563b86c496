#pragma once
// CHOSurvey: lets testers answer questions about each hidden object while
// playing. This form registers itself as the active survey and never
// blocks picks; the questions, the dialog and the log file come with the
// survey's own issue.

#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CHOSurvey : public CPanel {
    ZK_RTTI_CLASS(CHOSurvey)

public:
    CHOSurvey() noexcept = default;

    void OnLoad() override;
    // The survey registered last, empty when none is alive.
    static std::shared_ptr<CHOSurvey> GetActiveSurvey();
    bool IsBlockingPicks() const { return false; }
};

}  // namespace zk

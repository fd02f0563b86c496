#pragma once
// The engine root's event reporter replaced by a recorder of the item and
// interactive hidden-object events while the scope lives; the reporter it
// replaced comes back when it ends, however the test leaves.

#include "Tests/Support/Game/ItemEventRecorder.h"

#include <string>
#include <vector>

namespace migtest {

class MigRecordedReports {
public:
    const std::vector<std::string>& Events() const { return m_Scope->events; }
    void Clear() { m_Scope->events.clear(); }

private:
    projecttest::ItemEventScope m_Scope;
};

}  // namespace migtest

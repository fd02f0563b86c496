#pragma once
// The engine root's event reporter replaced by a recorder of the item and
// interactive hidden-object events while the scope lives; the reporter it
// replaced comes back when it ends, however the test leaves.

#include "Core/Source/EventReporter.h"
#include "Tests/Support/Game/ItemEventRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace migtest {

class MigRecordedReports {
public:
    MigRecordedReports()
        : m_Recorder(std::make_shared<projecttest::CItemEventRecorder>()), m_Previous(zk::GetEventReporter()) {
        zk::SetEventReporter(m_Recorder);
    }
    ~MigRecordedReports() { zk::SetEventReporter(m_Previous); }
    MigRecordedReports(const MigRecordedReports&) = delete;
    MigRecordedReports& operator=(const MigRecordedReports&) = delete;

    const std::vector<std::string>& Events() const { return m_Recorder->events; }
    void Clear() { m_Recorder->events.clear(); }

private:
    std::shared_ptr<projecttest::CItemEventRecorder> m_Recorder;
    std::shared_ptr<zk::IEventReporter> m_Previous;
};

}  // namespace migtest

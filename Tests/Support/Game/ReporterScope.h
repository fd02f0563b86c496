#pragma once
// The engine's event reporter replaced by a recorder while the scope lives;
// the reporter it replaced comes back when the scope ends, however the test
// leaves. The recorder is made with the scope and reached through it
// (`scope->events`).

#include "Core/Source/EventReporter/IEventReporter.h"

#include <memory>

namespace projecttest {

template <class Recorder>
class ReporterScope {
public:
    ReporterScope() : m_Recorder(std::make_shared<Recorder>()), m_Previous(zk::GetEventReporter()) {
        zk::SetEventReporter(m_Recorder);
    }
    ~ReporterScope() { zk::SetEventReporter(m_Previous); }
    ReporterScope(const ReporterScope&) = delete;
    ReporterScope& operator=(const ReporterScope&) = delete;

    Recorder* operator->() const { return m_Recorder.get(); }

private:
    std::shared_ptr<Recorder> m_Recorder;
    std::shared_ptr<zk::IEventReporter> m_Previous;
};

}  // namespace projecttest

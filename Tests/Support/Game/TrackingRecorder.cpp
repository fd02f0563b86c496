// The recording event-tracking service.

#include "Tests/Support/Game/TrackingRecorder.h"

#include "Core/Source/EventReporter/IEventReporter.h"

namespace projecttest {

void CTrackingRecorder::StartSession(const std::string& sessionId, bool isNew) {
    m_SessionId = sessionId;
    m_NewSession = isNew;
    calls.push_back({"start", std::string(), 0, sessionId, isNew});
}

void CTrackingRecorder::ReportEvent(const std::string& fragment) {
    calls.push_back({"plain", fragment, 0, std::string(), false});
}

void CTrackingRecorder::ReportSessionEvent(const std::string& fragment, int gameTime) {
    if (startsNewGame && m_NewSession) {
        m_NewSession = false;
        if (std::shared_ptr<zk::IEventReporter> reporter = zk::GetEventReporter()) reporter->ReportStartNewGame();
    }
    calls.push_back({"session", fragment, gameTime, m_SessionId, false});
}

std::vector<STrackedCall> CTrackingRecorder::Of(const std::string& kind) const {
    std::vector<STrackedCall> found;
    for (const STrackedCall& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

std::vector<std::string> CTrackingRecorder::Fragments() const {
    std::vector<std::string> fragments;
    for (const STrackedCall& call : calls)
        if (call.kind != "start") fragments.push_back(call.fragment);
    return fragments;
}

void CTrackingRecorder::Clear() {
    calls.clear();
    flushes = 0;
}

}  // namespace projecttest

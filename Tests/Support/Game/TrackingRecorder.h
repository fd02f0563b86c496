#pragma once
// A recording event-tracking service standing in for the feature pack's: it
// keeps every call the event reporter and the tracking session make, in
// order ("start" for StartSession, "plain" for ReportEvent, "session" for
// ReportSessionEvent), and counts the flushes. CTrackingPack offers it as the
// pack's tracking service; install it with PackInstalled
// (FeaturePackStandIn.h).

#include "Core/Source/Services/FeaturePackServices.h"
#include "Tests/Support/Core/QuietFeaturePack.h"

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

struct STrackedCall {
    // "start", "plain" or "session".
    std::string kind;
    // The fragment as given; empty for "start".
    std::string fragment;
    // The game time of a session event; 0 for the others.
    int gameTime = 0;
    // "start": the identifier given; "session": the identifier of the
    // session started last (empty before any); "plain": empty.
    std::string sessionId;
    // "start": the new-session flag given; false for the others.
    bool isNew = false;
};

class CTrackingRecorder : public zk::IEventTrackingService {
public:
    void StartSession(const std::string& sessionId, bool isNew) override;
    void ReportEvent(const std::string& fragment) override;
    void ReportSessionEvent(const std::string& fragment, int gameTime) override;
    void FlushEvents() override { ++flushes; }

    // The calls of one kind, in order.
    std::vector<STrackedCall> Of(const std::string& kind) const;
    // The fragments of the "plain" and "session" calls, in order.
    std::vector<std::string> Fragments() const;
    void Clear();

    std::vector<STrackedCall> calls;
    int flushes = 0;
    // Set: the first session event after StartSession(id, true) first calls
    // the engine reporter's ReportStartNewGame, as the real service does.
    bool startsNewGame = false;

private:
    std::string m_SessionId;
    bool m_NewSession = false;
};

class CTrackingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IEventTrackingService> GetEventTrackingService() override { return tracker; }
    std::shared_ptr<CTrackingRecorder> tracker = std::make_shared<CTrackingRecorder>();
};

}  // namespace projecttest

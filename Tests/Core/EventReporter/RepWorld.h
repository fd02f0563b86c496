#pragma once
// The event reporter tests' ground: the engine's reporter installed as the
// engine's event reporter, a feature pack offering the recording tracking
// service, and a real game (GameContentWorld) whose project hands itself to
// the reporter as it loads. The content is loaded, the garden is the current
// map, the content's kind, game time and "Enable Tracking" are the test's.
// Fragments are read back by parsing them as JSON.

#include "Core/Source/EventReporter/EventReporter.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/ReporterScope.h"
#include "Tests/Support/Game/TrackingRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace reptest {

// A fragment's fields by name.
using Fields = std::map<std::string, std::string>;

// The fragment wrapped in braces and parsed: success when it is a JSON
// object whose every value is a string; the fields land in out.
::testing::AssertionResult ParseFragment(const std::string& fragment, Fields& out);

class ReporterWorld {
public:
    static constexpr int kGameTime = 12345;

    // kind: the current content's kind.
    explicit ReporterWorld(int kind = 1);

    zk::CEventReporter& Reporter() { return *reporter.operator->(); }
    projecttest::CTrackingRecorder& Tracker() { return *pack->tracker; }
    // The current map's hierarchy name, as the reporter sends it.
    std::string CurrentMapName() const;

    // Made before the game opens, so that the project's loading hands the
    // project to this reporter.
    projecttest::ReporterScope<zk::CEventReporter> reporter;
    std::shared_ptr<projecttest::CTrackingPack> pack = std::make_shared<projecttest::CTrackingPack>();
    projecttest::PackInstalled installed{pack};
    projecttest::GameContentWorld game;
};

}  // namespace reptest

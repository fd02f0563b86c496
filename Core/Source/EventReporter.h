#pragma once
// The game event reporter: player settings that analytics want to know about.
// The engine root holds one when the game has a reporting service; without
// one nothing is reported.

#include <memory>

namespace zk {

class IEventReporter {
public:
    virtual ~IEventReporter() = default;
    // Event "voiceoversenabledchanged".
    virtual void ReportVoiceoversEnabledChanged(bool enabled) = 0;
    // Event "lefthandedmodechanged".
    virtual void ReportLeftHandedModeChanged(bool enabled) = 0;
    // Event "difficultychanged".
    virtual void ReportDifficultyChanged(int difficulty) = 0;
};

// The running engine's reporter; empty when the game has none.
std::shared_ptr<IEventReporter> GetEventReporter();
void SetEventReporter(const std::shared_ptr<IEventReporter>& reporter);

}  // namespace zk

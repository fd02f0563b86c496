#pragma once
// Taps and gestures the widgets did not keep for themselves: the tap
// indicator on hits and misses, and the location switchers highlighted after
// the configured run of missed taps (cleared again by any other gesture).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CProject;
class CProjectLoading;
class CWidget;
struct vec2;

class CProjectTaps {
public:
    CProjectTaps(CProject& project, const CProjectLoading& loading) : m_Project(project), m_Loading(loading) {}

    void HandleGesture(int32_t kind, const std::shared_ptr<CWidget>& object, const vec2& position);
    bool ShowTapIndicator(const std::string& eventName, const vec2& position);
    int GetMissTapCount() const { return m_MissTapCount; }

private:
    // A tap the scene gets: the indicator, the miss count and the highlight.
    void HandleTap(const std::shared_ptr<CWidget>& object, const vec2& position);

    CProject& m_Project;
    const CProjectLoading& m_Loading;
    int m_MissTapCount = 0;
};

}  // namespace zk

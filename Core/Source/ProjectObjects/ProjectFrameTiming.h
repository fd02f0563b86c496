#pragma once
// The frame's timing: how long the last update and render took, and their
// parts; the chart of those times that testers switch on in cheat mode; and
// the countdown to the window snapshot taken shortly after a map is entered.
// Main thread only.

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchy;
class IGfxChart2D;

class CProjectFrameTiming {
public:
    // A point in time to measure a span from.
    static uint64_t Now();

    // Durations in milliseconds, each from its start to now.
    void EndUpdate(uint64_t start);
    void EndSceneUpdate(uint64_t start);
    int64_t EndRender(uint64_t start);
    // Renders the structure hierarchy and keeps the parts of its draw.
    void RenderStructure(CHierarchy& structure);
    int64_t GetUpdateDuration() const { return m_UpdateDuration; }
    int64_t GetRenderDuration() const { return m_RenderDuration; }

    // The chart shows the last frames' parts while it is on.
    void TogglePerformanceChart();
    void FeedPerformanceChart();
    std::shared_ptr<IGfxChart2D> GetPerformanceChart() const { return m_PerformanceChart; }

    void RestartSnapshotCountdown() { m_SnapshotCountdown = kSnapshotDelay; }
    // True when the countdown runs out with this step.
    bool AdvanceSnapshotCountdown(float step);
    float GetSnapshotCountdown() const { return m_SnapshotCountdown; }

private:
    static constexpr float kSnapshotDelay = 2.0f;

    float m_SnapshotCountdown = kSnapshotDelay;
    int64_t m_UpdateDuration = 0;
    int64_t m_RenderDuration = 0;
    int64_t m_SceneUpdateDuration = 0;
    uint64_t m_PreRenderDuration = 0;
    uint64_t m_DrawDuration = 0;
    int64_t m_PresentDuration = 0;
    // Present only while the chart is on.
    std::shared_ptr<IGfxChart2D> m_PerformanceChart;
};

}  // namespace zk

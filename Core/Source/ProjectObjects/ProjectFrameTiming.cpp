#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxChart2DInterface.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <array>

namespace zk {
namespace {

constexpr uint32_t kChartRenderGroup = 15;
constexpr uint32_t kChartOrder = 168000;
constexpr uint32_t kChartSeries = 5;
constexpr uint32_t kChartSamples = 301;

// Update outside the scene, scene update, render outside the draw, draw
// less the frame ending, frame ending.
const std::array<color, kChartSeries>& ChartSeriesColors() {
    static const std::array<color, kChartSeries> colors = {{
        {0.0f, 139.0f / 255.0f, 139.0f / 255.0f, 0.6f},
        {107.0f / 255.0f, 142.0f / 255.0f, 35.0f / 255.0f, 0.6f},
        {106.0f / 255.0f, 90.0f / 255.0f, 205.0f / 255.0f, 0.6f},
        {1.0f, 69.0f / 255.0f, 0.0f, 0.6f},
        {0.8f, 0.8f, 0.0f, 0.6f},
    }};
    return colors;
}

int64_t MillisecondsSince(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    return frequency ? static_cast<int64_t>((GetPerformanceCounter() - start) * 1000u / frequency) : 0;
}

void SetUpChart(IGfxChart2D& chart) {
    chart.SetRenderGroup(kChartRenderGroup);
    chart.SetOrder(kChartOrder);
    chart.SetVisible(true);
    matrix4 transform;
    transform.m[12] = 30.0f;
    transform.m[13] = 30.0f;
    chart.SetTransform(transform);
    chart.SetWidth(300.0f);
    chart.SetHeight(200.0f);
    chart.SetStacked(true);
    chart.SetBandCount(10);
    chart.SetMinValue(0);
    chart.SetMaxValue(100);
    chart.InitSeries(kChartSeries, kChartSamples);
    for (uint32_t series = 0; series < kChartSeries; ++series)
        chart.SetSeriesColor(series, ChartSeriesColors()[series]);
}

}  // namespace

uint64_t CProjectFrameTiming::Now() { return GetPerformanceCounter(); }

void CProjectFrameTiming::EndUpdate(uint64_t start) { m_UpdateDuration = MillisecondsSince(start); }

void CProjectFrameTiming::EndSceneUpdate(uint64_t start) { m_SceneUpdateDuration = MillisecondsSince(start); }

int64_t CProjectFrameTiming::EndRender(uint64_t start) {
    m_RenderDuration = MillisecondsSince(start);
    return m_RenderDuration;
}

void CProjectFrameTiming::RenderStructure(CHierarchy& structure) {
    int64_t present = 0;
    structure.Render(m_PreRenderDuration, m_DrawDuration, present);
    m_PresentDuration = present;
}

bool CProjectFrameTiming::AdvanceSnapshotCountdown(float step) {
    if (m_SnapshotCountdown <= 0.0f) return false;
    m_SnapshotCountdown -= step;
    return m_SnapshotCountdown <= 0.0f;
}

void CProjectFrameTiming::TogglePerformanceChart() {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    std::shared_ptr<IGfxScene2D> scene = renderer->GetMainScene();
    if (m_PerformanceChart) {
        if (scene) scene->RemoveObject(m_PerformanceChart);
        m_PerformanceChart.reset();
        return;
    }
    m_PerformanceChart = renderer->CreateChart2D();
    if (!m_PerformanceChart) return;
    if (scene) scene->AddObject(m_PerformanceChart);
    SetUpChart(*m_PerformanceChart);
}

void CProjectFrameTiming::FeedPerformanceChart() {
    if (!m_PerformanceChart) return;
    const int64_t draw = static_cast<int64_t>(m_DrawDuration);
    m_PerformanceChart->SetValue(0, static_cast<int32_t>(m_UpdateDuration - m_SceneUpdateDuration));
    m_PerformanceChart->SetValue(1, static_cast<int32_t>(m_SceneUpdateDuration));
    m_PerformanceChart->SetValue(2, static_cast<int32_t>(m_RenderDuration - draw));
    m_PerformanceChart->SetValue(3, static_cast<int32_t>(draw - m_PresentDuration));
    m_PerformanceChart->SetValue(4, static_cast<int32_t>(m_PresentDuration));
    m_PerformanceChart->Advance(1);
}

}  // namespace zk

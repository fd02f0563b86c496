#pragma once
// CSuddenZoom: holds the scene camera on "Zooming Point" at "Magnification"
// for as long as its scenario plays, with the cursor hidden and input to
// every widget blocked; when the scenario ends the camera gets its saved view
// back, the cursor and the widgets are released and "OnEnd" fires. Started
// by the sudden-zoom action. Nothing of a running zoom is saved: a game saved
// during one loads it idle.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>

namespace zk {

class CBaseScene2D;
class CScenario;

class CSuddenZoom : public CHierarchyObject {
    ZK_RTTI_CLASS(CSuddenZoom)

public:
    // The cursor's visibility request held while a zoom runs.
    static constexpr int kCursorRequestKey = 14;
    // The widget input block held while a zoom runs.
    static constexpr int kInputBlockId = 8;

    CSuddenZoom() noexcept = default;

    // The children, then, while running, the scene's view held in place.
    void Update(float timeStep) override;

    // Starts the zoom; false, with an error line and nothing changed, when
    // it runs already, finds no scene, has no scenario or its magnification
    // is not above 0.
    bool StartSuddenZoom();
    // Connected to the scenario's "OnEnd": restores and releases everything.
    void OnScenarioEnd();
    // The nearest ancestor that is a 2D scene.
    std::shared_ptr<CBaseScene2D> FindScene();
    // Fires the trigger "OnEnd", then the "OnEnd" actions.
    void OnEnd();

    bool IsStarted() const { return m_Started; }
    const vec2& GetZoomingPoint() const { return m_ZoomingPoint; }
    float GetMagnification() const { return m_Magnification; }
    void SetZoomingPoint(const vec2& point) { m_ZoomingPoint = point; }
    void SetMagnification(float magnification) { m_Magnification = magnification; }
    void SetScenario(const std::shared_ptr<CScenario>& scenario);

private:
    vec2 m_ZoomingPoint{0.0f, 0.0f};      // "Zooming Point"
    float m_Magnification = 1.0f;         // "Magnification"
    reference_ptr<CScenario> m_Scenario;  // "Sudden Zoom Scenario"

    bool m_Started = false;
    std::weak_ptr<CBaseScene2D> m_Scene;
    vec2 m_SavedViewOffset{0.0f, 0.0f};
    vec2 m_SavedViewSize{0.0f, 0.0f};
};

}  // namespace zk

#pragma once
// CItemFlight: a temporary panel that looks like an item and carries it
// along a bowed Catmull-Rom path through one or more waypoints (typically a
// pause point, then the item's slot), scaling and rotating it on the way,
// optionally trailing a particle effect. It tells the item when the flight
// starts and ends ("OnFlightStart", "OnFlightEnd" by name), fires
// "OnFinished", fades out and removes itself. A flight whose item goes away
// ends silently in its next update.

#include "Core/Source/Widgets/Panel.h"

#include <memory>
#include <vector>

namespace zk {

class CItem;
class CParticleEffect2D;

// One stop of a flight: an object to follow (empty for a fixed position),
// the absolute position (the object's when the stop was added), the scale
// and rotation on arrival and the pause there (0 or less: none).
struct SFlightWaypoint {
    std::weak_ptr<CHierarchyObject2D> object;
    vec2 position{0.0f, 0.0f};
    vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    float pause = 0.0f;
};

class CItemFlight : public CPanel {
    ZK_RTTI_CLASS(CItemFlight)

public:
    // The names of the trail particle and of a finished flight's trail.
    static constexpr const char kParticleName[] = "____ITEM__PARTCLE";
    static constexpr const char kParticleSuffix[] = "__particle";

    CItemFlight() noexcept = default;
    ~CItemFlight() override;

    // --- Operations added by the class, in their order ---
    // Binds the item and copies its look: with icon, its flight picture
    // fitted and centred; otherwise its texture, size and pivot.
    virtual void SetItem(const std::shared_ptr<CItem>& item, bool icon);
    // Flies a panel's picture instead of an item's.
    virtual void SetPanelItem(const std::shared_ptr<CPanel>& panel);
    virtual void SetStartPosition(const vec2& position) { m_StartPosition = position; }
    virtual void SetParticleTemplate(const std::shared_ptr<CParticleEffect2D>& particle);
    virtual void SetStartScale(const vec2& scale) { m_StartScale = scale; }
    virtual void SetStartRotation(float rotation) { m_StartRotation = rotation; }
    virtual void SetAverageSpeed(float speed) { m_AverageSpeed = speed; }
    // Clamped to 0..1.
    virtual void SetSpeedSinMultiplier(float multiplier);
    virtual void SetMinFlightTime(float seconds) { m_MinFlightTime = seconds; }
    virtual void SetParticleEnabled(bool enabled) { m_ParticleEnabled = enabled; }
    // Places the flight at its start, tells the item, begins the first leg.
    virtual void StartFlight();
    virtual void AddObjectWaypoint(const std::shared_ptr<CHierarchyObject2D>& object, const vec2& scale, float pause);
    virtual void AddWaypoint(const vec2& position, const vec2& scale, float pause);
    // The flown item or panel (the widget's item hook).
    std::shared_ptr<CWidget> GetItem() override;
    // Builds the four curve points of the leg to the first waypoint, bowed
    // sideways and kept on screen, and its rate.
    virtual void BeginSegment();
    // At the waypoint: its pose, then its pause or the next leg.
    virtual void ReachWaypoint();
    // Drops the waypoint; the next leg, or the end of the flight.
    virtual void FinishWaypoint();
    // The trail: kept, found by name or copied from the template.
    virtual std::shared_ptr<CParticleEffect2D> GetParticle();
    virtual void StartParticle();
    virtual void StopParticle();
    // "OnZoomClosed": fades out over 0.25 s and stops watching the
    // destination's root.
    virtual void OnZoomClosed();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    // Completes the current leg and its pause.
    void FastForward() override;
    void Update(float timeStep) override;
    // Draws above what was ordered before it in the frame.
    void PreRender() override;

    bool IsFlying() const { return m_Flying; }
    bool IsPausing() const { return m_Pausing; }
    float GetProgress() const { return m_Progress; }
    float GetCurveParameter() const { return m_CurveParameter; }
    float GetRate() const { return m_Rate; }
    float GetSpeedSinMultiplier() const { return m_SpeedSinMultiplier; }
    const vec2* GetCurvePoints() const { return m_CurvePoints; }
    const std::vector<SFlightWaypoint>& GetWaypoints() const { return m_Waypoints; }
    float GetBow() const { return m_Bow; }
    float GetPauseLeft() const { return m_PauseLeft; }
    std::shared_ptr<CHierarchyObject> GetDestinationRoot() const { return m_DestinationRoot.lock(); }

private:
    // Where the first waypoint is now: its object's, else its position.
    vec2 CurrentTarget() const;
    // Places the outer control points of the leg from curve point 1 to 2,
    // shrinking the bow while tenth-points leave the screen; the sampled
    // arc length.
    float BowCurve(float& bow, const vec2& screen);
    // Screen units to the units of the 2D scene the flight is in (1
    // outside a scene).
    float SceneFactor();
    // The finished flight's trail: renamed, stopped and moved to the
    // flight's parent at its screen position.
    void HandOverTrail();

    bool m_Flying = false;
    bool m_Pausing = false;
    bool m_ParticleEnabled = false;
    vec2 m_CurvePoints[4]{};
    float m_Progress = 0.0f;
    float m_CurveParameter = 0.0f;
    float m_Rate = 0.0f;
    float m_SpeedSinMultiplier = 1.5f;
    float m_AverageSpeed = 300.0f;
    float m_MinFlightTime = 0.0f;
    vec2 m_SegmentStartScale{1.0f, 1.0f};
    vec2 m_StartScale{1.0f, 1.0f};
    vec2 m_StartPosition{1.0f, 1.0f};
    float m_StartRotation = 0.0f;
    float m_SegmentStartRotation = 0.0f;
    float m_PauseLeft = 0.0f;
    // The bow of the current leg as its construction left it.
    float m_Bow = 0.0f;
    std::weak_ptr<CWidget> m_Item;
    std::weak_ptr<CParticleEffect2D> m_Particle;
    std::weak_ptr<CParticleEffect2D> m_ParticleTemplate;
    std::weak_ptr<CHierarchyObject> m_DestinationRoot;
    std::vector<SFlightWaypoint> m_Waypoints;
};

}  // namespace zk

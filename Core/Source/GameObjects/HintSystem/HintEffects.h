#pragma once
// CHintEffects: shows hints on screen. It turns a found hint into visual
// cues: a flight of a hint effect from the start marker (or the hint
// button) to the object or through several objects, a scenario played on
// the object, a comment with the object's hint text, a move of the scene's
// view that brings the hint into sight, and the glimmer cue. Every effect is
// a clone of an object set up in the editor (a scenario, a particle effect
// or a multi-flight), made under a temporary parent and deleted when it
// ends or the effects stop. It is a value member of the hint system, whose
// field table holds its settings.
//
// Files: HintEffects.cpp (the temporary parent, effects in place, flights,
// multi-flights, stopping, the frame), HintEffectsFoundHint.cpp (a found
// hint by kind, the switcher cue, the path comment, bringing the hint into
// view, the use-object cue).

#include "Core/Source/GameObjects/HintSystem/IMapHintEffects.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject;
class CHintSystem;
class CKey;
class CMultiFlight;
class CScenario;
class CWidget;
struct SHintData;

class CHintEffects : public IMapHintEffects {
public:
    static constexpr float kViewMoveTime = 0.25f;
    static constexpr float kStopFadeTime = 0.7f;

    explicit CHintEffects(CHintSystem& owner);
    ~CHintEffects() override;
    CHintEffects(const CHintEffects&) = delete;
    CHintEffects& operator=(const CHintEffects&) = delete;

    // Shows the last record of the list; flights start at source.
    void ShowFoundHint(const std::vector<std::shared_ptr<SHintData>>& results,
                       const std::shared_ptr<CHierarchyObject>& source);
    // The use-object cue over the objects, without or with the hint button
    // as the start.
    void PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>& objects);
    void PlayHintEffectFromButton(const std::vector<std::shared_ptr<CHierarchyObject>>& objects);
    // The map's widgets (IMapHintEffects).
    void PlayHintEffect(const std::vector<std::shared_ptr<CWidget>>& targets) override;
    // The use-object cue through screen points.
    void ShowHintEffects(const std::vector<vec2>& points);
    // Ends every running hint effect.
    void StopEffects();
    // "Glimmering scenario" on the object, next to it.
    void ShowGlimmering(const std::shared_ptr<CWidget>& object);
    // One flight; the time at which it reaches the target (delay
    // included), 0 when the effect only played in place.
    float ShowScenarioEx(const std::shared_ptr<CHierarchyObject>& effect,
                         const std::shared_ptr<CHierarchyObject>& target,
                         const std::shared_ptr<CHierarchyObject>& source, const vec2& targetPoint,
                         const vec2& sourcePoint, bool keepAuthoredStart, float delay, bool addHudOffset);
    float ShowScenarioEx(const std::shared_ptr<CHierarchyObject>& effect,
                         const std::shared_ptr<CHierarchyObject>& target,
                         const std::shared_ptr<CHierarchyObject>& source, float delay = 0.0f);
    // An effect object played in place on the target; the clone or empty.
    std::shared_ptr<CHierarchyObject> ShowEffect(const std::shared_ptr<CHierarchyObject>& effect,
                                                 const std::shared_ptr<CHierarchyObject>& target,
                                                 const std::shared_ptr<CHierarchyObject>& parent = nullptr);
    // A multi-flight clone through the objects or points; empty when none
    // started.
    std::shared_ptr<CMultiFlight> InvokeMultiFlight(const std::shared_ptr<CMultiFlight>& multiFlight,
                                                    const std::vector<std::shared_ptr<CHierarchyObject>>& references);
    std::shared_ptr<CMultiFlight> InvokeMultiFlightAtPoints(const std::shared_ptr<CMultiFlight>& multiFlight,
                                                            const std::vector<vec2>& points);
    // The temporary parent "HintTempObjectsParent", made on demand.
    std::shared_ptr<CHierarchyObject> GetTempObjectsParent();
    // Bindings, followers and delayed plays.
    void Update(float timeStep);
    bool HasDelayedPlays() const { return !m_DelayedPlays.empty(); }

    // --- Settings (fields of the hint system's table) ---
    reference_ptr<CHierarchyObject> m_HOHintScenario;                 // "HO hint scenario"
    reference_ptr<CHierarchyObject> m_ItemHintScenario;               // "Item hint scenario"
    reference_ptr<CHierarchyObject> m_ItemInInvHintScenario;          // "Item in Inv hint scenario"
    reference_ptr<CHierarchyObject> m_AEHintScenario;                 // "AE hint scenario"
    reference_ptr<CHierarchyObject> m_HOSwitcherHintScenario;         // "HO switcher hint scenario"
    reference_ptr<CHierarchyObject> m_MGSwitcherHintScenario;         // "MG switcher hint scenario"
    reference_ptr<CHierarchyObject> m_LocationSwitcherHintScenario;   // "Location switcher hint scenario"
    reference_ptr<CHierarchyObject> m_FlyToLocationSwitcherScenario;  // "Fly to Location switcher scenario"
    reference_ptr<CHierarchyObject> m_ZoomSwitcherHintScenario;       // "Zoom switcher hint scenario"
    reference_ptr<CHierarchyObject> m_GlimmeringScenario;             // "Glimmering scenario"
    reference_ptr<CMultiFlight> m_CloseZoomScenario;                  // "Close zoom scenario"
    reference_ptr<CMultiFlight> m_SwitchBackScenario;                 // "Switch back scenario"
    reference_ptr<CMultiFlight> m_HOItemFlight;                       // "HO Item"
    reference_ptr<CMultiFlight> m_ItemFlight;                         // "Item"
    reference_ptr<CMultiFlight> m_ItemInInventoryFlight;              // "Item In Inventory"
    reference_ptr<CMultiFlight> m_AEFlight;                           // "AE"
    reference_ptr<CMultiFlight> m_HOSwitcherFlight;                   // "HO switcher"
    reference_ptr<CMultiFlight> m_MGSwitcherFlight;                   // "MG Switcher"
    reference_ptr<CMultiFlight> m_LocationSwitcherFlight;             // "Location Switcher"
    reference_ptr<CMultiFlight> m_ZoomSwitcherFlight;                 // "Zoom Switcher"
    bool m_FloatingHintEffect = false;                                // "Floating Hint Effect"
    float m_FloatingHintEffectSpeed = 100.0f;                         // "Floating Hint Effect Speed"
    float m_FloatingHintEffectMinTime = 1.0f;                         // "Floating Hint Effect Min Time"
    float m_CommentShowTime = 8.0f;                                   // "Comment show time"

private:
    struct SKeyBinding {
        std::weak_ptr<CKey> key;
        std::weak_ptr<CHierarchyObject> object;
    };
    struct SFollower {
        std::weak_ptr<CHierarchyObject> clone;
        std::weak_ptr<CHierarchyObject> animated;
        std::weak_ptr<CHierarchyObject> target;
    };
    struct SDelayedPlay {
        std::weak_ptr<CScenario> scenario;
        float delay = 0.0f;
    };

    CHintSystem& m_Owner;
    std::weak_ptr<CHierarchyObject> m_TempObjectsParent;
    std::vector<SKeyBinding> m_KeyBindings;
    std::vector<SFollower> m_Followers;
    std::vector<SDelayedPlay> m_DelayedPlays;
};

}  // namespace zk

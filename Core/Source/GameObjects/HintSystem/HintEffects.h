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
// hint by kind), HintEffectsSwitchers.cpp (the switcher cue and the path
// comment), HintEffectsView.cpp (bringing the hint into view, the
// use-object cues over objects and points).

#include "Core/Source/GameObjects/HintSystem/IMapHintEffects.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject;
class CHintSystem;
class CMultiFlight;
class CScenario;
class CTrack;
class CWidget;
struct SHintData;

class CHintEffects : public IMapHintEffects {
public:
    static constexpr float kViewMoveTime = 0.25f;
    static constexpr float kStopFadeTime = 0.7f;
    // The render layer of multi-flight clones (above the scene and the HUD).
    static constexpr uint8_t kFlightRenderLayer = 13;
    static constexpr const char* kTempObjectsParentName = "HintTempObjectsParent";
    static constexpr const char* kTempObjectsParentClass = "CHierarchyObject2D";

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
    // A position key of a flight that follows an object (its hint point for
    // an HO item); the key is held through its track, which holds the keys
    // as objects or as a compact store.
    struct SKeyBinding {
        std::weak_ptr<CTrack> track;
        int32_t key = 0;
        std::weak_ptr<CHierarchyObject> object;
    };
    // The animated object of an effect played in place follows its target.
    struct SFollower {
        std::weak_ptr<CHierarchyObject> clone;
        std::weak_ptr<CHierarchyObject> animated;
        std::weak_ptr<CHierarchyObject> target;
    };
    struct SDelayedPlay {
        std::weak_ptr<CScenario> scenario;
        float delay = 0.0f;
    };
    // What a shown hint brings into view: the focus object and, for the
    // use-item kinds, the object the item is used on.
    struct SFocus {
        std::shared_ptr<CHierarchyObject> object;
        std::shared_ptr<CHierarchyObject> other;
    };
    using Objects = std::vector<std::shared_ptr<CHierarchyObject>>;
    using Results = std::vector<std::shared_ptr<SHintData>>;

    // --- The table by kind (HintEffectsFoundHint.cpp) ---
    SFocus ShowRecord(const SHintData& hint, const Results& results, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowCollectObject(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowUseObject(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowUseItemOnObject(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowHoInstance(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowHierarchySwitcher(const SHintData& hint, const Results& results,
                                 const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowMinigameSwitcher(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    void ShowCloseZoom(const std::shared_ptr<CHierarchyObject>& source);
    void ShowGameMap(const SHintData& hint);
    SFocus ShowUseItemV2OnObject(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    SFocus ShowCollectItemV2(const SHintData& hint, const std::shared_ptr<CHierarchyObject>& source);
    void ShowHookHint(const SHintData& hint);
    // The item's two flights of the use-item kinds: to the item I, then,
    // once there, from I to the object.
    void FlyItemThenUse(const reference_ptr<CHierarchyObject>& itemScenario,
                        const std::shared_ptr<CHierarchyObject>& item, const std::shared_ptr<CHierarchyObject>& object,
                        const std::shared_ptr<CHierarchyObject>& source);
    // A multi-flight of the field through the objects; false when none
    // started.
    bool Flight(const reference_ptr<CMultiFlight>& multiFlight, const Objects& objects);
    // The highlight's target: the object's point.
    void RecordTarget(const std::shared_ptr<CHierarchyObject>& object);
    // A minor comment in the hint system's hierarchy for "Comment show time".
    void Comment(const std::string& text);

    // --- Switchers (HintEffectsSwitchers.cpp) ---
    void ShowSwitcherCue(const std::shared_ptr<CHierarchyObject>& switcher,
                         const std::shared_ptr<CHierarchyObject>& source);
    // A location switcher's cue (and a zoom switcher's with its hint
    // images): the multi-flight with the hint image as its icon, else the
    // fly-to flight and the switcher's scenario showing the hint image.
    void ShowLocationSwitcherCue(const std::shared_ptr<CHierarchyObject>& switcher,
                                 const reference_ptr<CMultiFlight>& multiFlight, const std::string& hintImage,
                                 const std::shared_ptr<CHierarchyObject>& source);
    // The goal behind the switcher of a path, as a comment.
    void ShowPathComment(const Results& results);

    // --- The view and the use-object cues (HintEffectsView.cpp) ---
    void BringIntoView(const SFocus& focus);
    void PlayHops(const Objects& objects, const std::shared_ptr<CHierarchyObject>& start);

    // --- Helpers of the flights (HintEffects.cpp) ---
    // Binds the key of the track to the object and puts it there now.
    void BindKey(const std::shared_ptr<CTrack>& track, int32_t key, const std::shared_ptr<CHierarchyObject>& object);
    // The start key of a flight and its absolute position.
    vec2 PlaceStartKey(CTrack& track, const std::shared_ptr<CHierarchyObject>& source, const vec2& sourcePoint,
                       bool keepAuthoredStart, bool addHudOffset);
    // The later keys of a flight; the absolute position of the last one.
    vec2 PlaceLaterKeys(CTrack& track, const std::shared_ptr<CHierarchyObject>& target, const vec2& targetPoint);
    // "Floating Hint Effect Speed" in screen units per second through the
    // scene of the object; at least 1.
    float GetFlightSpeed(const std::shared_ptr<CHierarchyObject>& object);
    // Plays the scenario now, or after the delay through the delayed plays.
    void PlayAfter(const std::shared_ptr<CScenario>& scenario, float delay);
    void UpdateKeyBindings();
    void UpdateFollowers();
    void UpdateDelayedPlays(float timeStep);

    CHintSystem& m_Owner;
    std::weak_ptr<CHierarchyObject> m_TempObjectsParent;
    std::vector<SKeyBinding> m_KeyBindings;
    std::vector<SFollower> m_Followers;
    std::vector<SDelayedPlay> m_DelayedPlays;
};

}  // namespace zk

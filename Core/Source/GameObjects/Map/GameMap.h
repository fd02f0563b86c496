#pragma once
// Classes: CGameMap, CGameMapPointer
// CGameMap: the travel map of a game content. It is not drawn itself; the
// designer places the map's widgets under it: map locations, macro-locations,
// sub-maps and connectors. The map shows and hides through a progress
// controller, keeps the current location ("Last Visited"), works out which
// locations can be reached from it, decides what a click on a location does
// (its own actions, immediate travel through a location switcher, or a
// destination and a travel button), supplies the marker textures and sizes
// every location draws, orders the map's textures for drawing, spreads the
// locations' hint refreshes over frames and takes part in hints. A shown map
// blocks glimmering. CGameMapPointer names the map of another hierarchy;
// FindInHierarchy prefers it to a map object.
//
// Files: GameMap.cpp (declaration, loading, entering, the frame, the hint
// rate), GameMapVisibility.cpp (showing and hiding, finding the map),
// GameMapTravel.cpp (clicks, the current location, reachability, refreshes),
// GameMapElements.cpp (revealing and hiding elements), GameMapHints.cpp (the
// map's part of hints and the fast-forward step).

#include "Core/Source/GameObjects/HintSystem/IMapHintEffects.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameMapConnector;
class CGameMapLocation;
class CGameMapMacroLocation;
class CGameMapPMWraper;
class CGameSubMap;
class CHierarchy;
class CLocationSwitcher;
class CProgressControler;
class CWidget;

class CGameMap : public CHierarchyObject {
    ZK_RTTI_CLASS(CGameMap)

public:
    // "Map Click Action Type" / "Macro Click Action Type".
    enum EClickAction : int32_t {
        kClickEventOnly = 0,
        kClickOwnActions = 1,
        kClickTravel = 2,
        kClickDestination = 3,
        kClickAsMap = 4,  // macro-locations only
    };
    // "Travel Method".
    enum ETravelMethod : int32_t {
        kNoTravel = 0,
        kAlongConnections = 1,
        kFreeTravel = 2,
    };
    static constexpr float kMinHintPerFrame = 0.05f;
    static constexpr float kMaxHintPerFrame = 30.0f;
    // The gamepad input type of the map's navigation.
    static constexpr int32_t kGamepadInputType = 10;

    CGameMap();
    ~CGameMap() override;

    // --- Inherited operations ---
    // A show or hide transition is running.
    bool IsBusy(float& remainingTime) override;
    // Completes a running transition at once.
    void FastForward() override;
    void Update(float timeStep) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnLoad() override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;

    // --- Showing and hiding ---
    void ShowMap(bool immediate);
    // Reflected "HideMap".
    void HideMap(bool immediate);
    bool IsMapVisible() const { return m_MapVisible; }
    // Transition progress: 0 hidden, 1 shown.
    float GetProgress() const { return m_Progress; }
    // Progress per second: positive while showing, negative while hiding.
    float GetTransitionSpeed() const { return m_TransitionSpeed; }

    // --- Travel ---
    void LocationClicked(const std::shared_ptr<CGameMapLocation>& location);
    void MacroLocationClicked(const std::shared_ptr<CGameMapMacroLocation>& macro);
    void SetCurrentLocation(const std::shared_ptr<CGameMapLocation>& location);
    std::shared_ptr<CGameMapLocation> GetLastVisited() const;
    void UpdateReachability();
    // Reflected "RefreshMap": every location's hint state dirty, sub-maps,
    // neighbours of visited locations, reachability and action markers.
    void RefreshMap();
    void RefreshActionMarkers();
    // The profile monitor's answer to a difficulty change.
    void RefreshLocationStates();
    // Shows or hides a map element: a connector (shown only with "Auto Show
    // Connections"), a location (revealed or hidden, marked visited when
    // asked), or every location at or below any other object.
    void EnableMapElement(bool enable, const std::shared_ptr<CHierarchyObject>& element, bool markVisited);

    // --- Hints ---
    // The hint search's map step: whether a hint waits elsewhere on the map
    // (the hidden map itself counts).
    bool HasHintElsewhere();
    // The map's part of a hint: the effects on "Show Map button" while the
    // map is hidden, "Map Hint Action" once while it is shown.
    void ShowMapHint(IMapHintEffects* context);
    // One fast-forward step on the map: show it, or travel to a visited
    // location with a hint (free travel).
    void FastForwardMapStep();
    // Reflected static "SetHintPerFrame" (console "SetHPS"): location hint
    // refreshes per frame, kept within [0.05, 30].
    static void SetHintPerFrame(float rate);
    static float GetHintPerFrame();
    // Off while a location asks the hint system about its scene.
    static void SetHintEvaluationEnabled(bool enabled);
    static bool IsHintEvaluationEnabled();
    // The per-frame hint refresh: the index of the next location visited
    // and the refreshes the frame may still make.
    size_t GetHintRefreshCursor() const { return m_HintRefreshCursor; }
    float GetHintRefreshBudget() const { return m_HintRefreshBudget; }

    // --- Drawing support for the locations ---
    // The name's index in "Render queue"; -1 when empty or not listed.
    int32_t GetRenderQueueIndex(const std::string& textureName) const;

    // --- The map of a hierarchy ---
    // The first map pointer's map (possibly empty), else the first map
    // object, else empty.
    static std::shared_ptr<CGameMap> FindInHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);

    // The lists gathered at load (the map and its descendants, depth first).
    const std::vector<std::shared_ptr<CGameMapLocation>>& GetLocations() const { return m_Locations; }
    const std::vector<std::shared_ptr<CGameMapMacroLocation>>& GetMacroLocations() const { return m_MacroLocations; }
    const std::vector<std::shared_ptr<CGameMapConnector>>& GetConnectors() const { return m_Connectors; }
    const std::vector<std::shared_ptr<CGameSubMap>>& GetSubMaps() const { return m_SubMaps; }

    std::string m_ActionAvailableTexture;                        // "Action Available Texture"
    std::string m_YouAreHereTexture;                             // "You Are Here Texture"
    std::string m_SubLocationAvailableTexture;                   // "Sub-Location Available Texture"
    std::string m_LocationLockedTexture;                         // "Location Locked Texture"
    std::vector<std::string> m_RenderQueue;                      // "Render queue"
    int32_t m_MapCursorType = 0;                                 // "Map Cursor Type"
    int32_t m_LockedLocationCursorType = 0;                      // "Locked Location Cursor Type"
    int32_t m_LockedMacroLocationCursorType = 0;                 // "Locked Macro-Location Cursor Type"
    float m_MouseOverFadeTime = 1.0f;                            // "Mouse Over Fade Time"
    vec2 m_ActionAvailableOffset{0.0f, 0.0f};                    // "Action Available Offset"
    vec2 m_YouAreHereOffset{0.0f, 0.0f};                         // "You Are Here Offset"
    vec2 m_SubLocationAvailableOffset{0.0f, 0.0f};               // "Sub-Location Available Offset"
    vec2 m_LocationLockedOffset{0.0f, 0.0f};                     // "Location Locked Offset"
    vec2 m_ActionAvailableSize{20.0f, 20.0f};                    // "Action Available Size"
    vec2 m_YouAreHereSize{20.0f, 20.0f};                         // "You Are Here Size"
    vec2 m_SubLocationAvailableSize{20.0f, 20.0f};               // "Sub-Location Available Size"
    vec2 m_LocationLockedSize{0.0f, 0.0f};                       // "Location Locked Size"
    vec2 m_MouseOverEndScale{1.2f, 1.2f};                        // "Mouse Over End Scale"
    reference_ptr<CWidget> m_TravelButtonReference;              // "Travel Button Reference"
    reference_ptr<CLocationSwitcher> m_TravelSwitcherReference;  // "Travel Switcher Reference"
    reference_ptr<CLocationSwitcher> m_MainSwitcherReference;    // "Main Switcher Reference"
    bool m_AutoShowConnections = true;                           // "Auto Show Connections"
    bool m_HideOnEnter = true;                                   // "Hide On Enter"
    bool m_HideOnLoad = true;                                    // "Hide On Load"
    bool m_UseHints = true;                                      // "Use Hints"
    bool m_UseLocationLockedCursor = false;                      // "Use Location Locked Cursor"
    bool m_ShowOverEffectOnLockedLocations = false;              // "Show Over Effect On Locked Locations"
    reference_ptr<CProgressControler> m_ProgressControler;       // "Progress Controler"
    reference_ptr<CHierarchyObject> m_ProgressTarget;            // "Progress target"
    reference_ptr<CWidget> m_ShowMapButton;                      // "Show Map button"
    int32_t m_MapClickActionType = kClickEventOnly;              // "Map Click Action Type"
    int32_t m_MacroClickActionType = kClickAsMap;                // "Macro Click Action Type"
    int32_t m_TravelMethod = kAlongConnections;                  // "Travel Method"
    reference_ptr<CGameMapLocation> m_LastVisited;               // "Last Visited"
    bool m_MapVisible = false;                                   // "Map Visible"

private:
    // Appends the locations' and the markers' texture names not yet listed
    // to "Render queue".
    void CompleteRenderQueue();
    // The first other visited location whose shown hint answer is set.
    std::shared_ptr<CGameMapLocation> FindHintedLocationElsewhere() const;
    // Whether a show or hide completes inside the call.
    bool IsImmediateTransition(bool immediate, float& duration);
    // Hands the progress to the controller, with the target.
    void PassProgress();
    // Completes a transition: progress to its end, speed 0, the end event.
    void FinishTransition();
    // The switcher of the field, target set to the location's project
    // location; for travel, switched at once.
    void TravelTo(const std::shared_ptr<CGameMapLocation>& location);
    void PickDestination(const std::shared_ptr<CGameMapLocation>& location);
    // Click action 2 on a location or a macro-location's main location: the
    // map closes when it is the current location (its request events fire
    // on the map, the macro-location when given, then the location),
    // otherwise the main switcher travels there.
    void TravelOrClose(const std::shared_ptr<CGameMapLocation>& location,
                       const std::shared_ptr<CGameMapMacroLocation>& macro);
    // The per-frame hint refresh of step 2 and 3 of the frame.
    void RefreshHintsWithinBudget();

    std::vector<std::shared_ptr<CGameMapLocation>> m_Locations;
    std::vector<std::shared_ptr<CGameMapMacroLocation>> m_MacroLocations;
    std::vector<std::shared_ptr<CGameMapConnector>> m_Connectors;
    std::vector<std::shared_ptr<CGameSubMap>> m_SubMaps;
    float m_Progress = 0.0f;
    float m_TransitionSpeed = 0.0f;
    size_t m_HintRefreshCursor = 0;
    float m_HintRefreshBudget = 1.0f;
    bool m_SwitchersPending = true;
    bool m_HiddenOnce = false;
    std::shared_ptr<CGameMapPMWraper> m_ProfileMonitor;
};

class CGameMapPointer : public CHierarchyObject {
    ZK_RTTI_CLASS(CGameMapPointer)

public:
    CGameMapPointer() = default;
    std::shared_ptr<CGameMap> GetGameMap() const { return m_GameMap.lock(); }

    reference_ptr<CGameMap> m_GameMap;  // "Game Map"
};

}  // namespace zk

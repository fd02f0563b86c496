#pragma once
// CMultiFlight: a 2D object cloned from a template that travels through a
// list of reference points taken from reference objects (an item and an
// inventory slot, say), carrying its children along. It follows reference
// objects that move, keeps marker objects on the first and last points and
// pinned objects on theirs, fires "OnStart" and "OnEnd", and once finished
// destroys itself as soon as none of its dependent objects still plays.
//
// The plain class has no motion: its flight step ends at once. The curve
// multi-flights (CurveMultiFlight.h) move through the virtual operations.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CPanel;
class CWidget;

class CMultiFlight : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CMultiFlight)

public:
    CMultiFlight() = default;
    ~CMultiFlight() override;

    // An object kept on the reference point of the index while playing.
    struct SPinnedObject {
        int32_t pointIndex = 0;
        reference_ptr<CHierarchyObject2D> object;
    };

    // --- Operations added by the class ---
    // 0: points are scene coordinates; 1: the flight's own local coordinates
    // measured from its pivot ("Use local coordinates").
    virtual int32_t GetCoordinateMode();
    // One step of the motion: true while the flight still moves.
    virtual bool UpdateFlight(float timeStep);
    // No dependent object still plays.
    virtual bool CanBeRemoved();
    // "OnStart": the trigger, then the actions.
    virtual void OnPlayStarted();
    // Marks the end, then "OnEnd": the trigger, then the actions.
    virtual void OnFlightEnded();
    // The points changed: count is the number of points, or the 1-based
    // index of the last point that moved.
    virtual void OnReferencePointsChanged(int32_t count) { (void)count; }

    // Fewer than two entries: false, nothing changes. Otherwise the objects
    // replace the old ones, their points are taken at once and the change is
    // reported.
    bool SetReferencePoints(std::vector<std::weak_ptr<CHierarchyObject2D>> objects);
    // Fixed points (coordinates of the coordinate mode); the reference
    // objects stay as they are. Fewer than two points: false.
    bool SetReferencePoints(std::vector<vec2> points);
    // False when already playing. Without reference points the error is
    // logged and the flight ends on its first update; either way "OnStart".
    bool Play();
    // The texture of "Reference Icon Panel"; false without the panel.
    bool SetReferenceIcon(const std::string& textureName);
    // The size of the panel, its position kept; false without the panel.
    bool SetReferenceIconSize(float width, float height);
    // Puts the object on the point, read in the coordinate mode.
    void PlaceObject(CHierarchyObject2D& object, const vec2& point);
    // Keeps the object on the reference point of the index while playing.
    void PinObject(int32_t pointIndex, const std::shared_ptr<CHierarchyObject2D>& object);

    bool IsPlaying() const { return m_Playing; }
    bool IsFinished() const { return m_Finished; }
    const std::vector<vec2>& GetReferencePoints() const { return m_ReferencePoints; }
    size_t GetReferenceObjectCount() const { return m_ReferenceObjects.size(); }
    bool UsesLocalCoordinates() const { return m_UseLocalCoordinates; }

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;

protected:
    // Takes the points of the live reference objects. 0 when nothing moved
    // by more than half a unit, else the 1-based index of the last point
    // that did (or the new count when the number of points changed).
    int32_t RefreshReferencePoints();
    // Markers and pinned objects onto their points.
    void PlaceMarkers();
    // Removes and destroys the flight (and its children) through its
    // hierarchy.
    void DestroySelf();
    void FireOnEnd();

    std::vector<reference_ptr<CWidget>> m_StartPosMarkers;            // "Start Pos Markers"
    std::vector<reference_ptr<CWidget>> m_EndPosMarkers;              // "End Pos Markers"
    std::vector<reference_ptr<CHierarchyObject>> m_DependentObjects;  // "Dependent Objects"
    reference_ptr<CPanel> m_ReferenceIconPanel;                       // "Reference Icon Panel"
    bool m_UseLocalCoordinates = false;                               // "Use local coordinates"

    bool m_Playing = false;
    bool m_Finished = false;
    std::vector<std::weak_ptr<CHierarchyObject2D>> m_ReferenceObjects;
    std::vector<vec2> m_ReferencePoints;
    std::vector<SPinnedObject> m_PinnedObjects;
};

}  // namespace zk

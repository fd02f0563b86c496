#pragma once
// CHierarchyObject2D: a scene object with a place on a 2D scene. It has a
// position, pivot, scale and rotation relative to its nearest 2D ancestor, a
// size in pixels and a colour, and owns the drawables that show it.
//
// Derived values (the matrix, the absolute position, rotation and colour)
// are cached with one dirty flag each. A change marks the flags it makes
// stale on the object and its whole subtree; each cache is recomputed on the
// next read or in Update/PreRender, never more than once per change.
//
// Files: HierarchyObject2D.cpp (construction, class definition, getters,
// setters), HierarchyObject2DTransform.cpp (matrix, caches, marking, property
// changes), HierarchyObject2DConversions.cpp (frames, point and overlap tests,
// handle drags), HierarchyObject2DFlights.cpp (flights). The drawables, the
// renderer-side scene link and the render attributes are defined in the
// HierarchyObject2DDrawables*/HierarchyObject2DRender* files.

#include "Core/Source/HierarchyAndObjects/Object2DGfxList.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CBaseScene2D;
class CObject2DFlight;
class IGfxObject2D;
class IGfxScene2D;
class IGfxText2D;
class IGfxImage2D;
class IGfxWideImage2D;
class IGfxCustom2D;
class IGfxAnimatedCustom2D;
class IGfxParticleEmitter2D;
class IGfxRenderer;

class CHierarchyObject2D : public CVisibleObject {
    ZK_RTTI_CLASS(CHierarchyObject2D)

public:
    // Bits of the flag word (bit 0 is "Visible").
    static constexpr uint32_t kPivotInCenterBit = 0x2;
    static constexpr uint32_t kForceColorBit = 0x4;

    // Change mask: what changed, and so which caches go stale.
    static constexpr uint32_t kChangePosition = 1;        // absolute position
    static constexpr uint32_t kChangeRotation = 2;        // absolute rotation
    static constexpr uint32_t kChangeColor = 4;           // absolute colour
    static constexpr uint32_t kChangeTransformation = 8;  // matrix, absolute rotation and position

    // Drawable kinds of AddGfx.
    static constexpr uint32_t kGfxImage = 0;
    static constexpr uint32_t kGfxText = 1;
    static constexpr uint32_t kGfxCustom = 2;
    static constexpr uint32_t kGfxParticleEmitter = 3;

    static constexpr uint16_t kDefaultRenderChannels = 0x00FF;
    static constexpr uint8_t kDefaultRenderLayer = 7;

    // Flight modes of FlyTo.
    static constexpr int32_t kFlightByTime = 0;
    static constexpr int32_t kFlightBySpeed = 1;

    // Inline, so that the factories of derived classes see a constructor
    // that cannot throw. The visible-object constructor already set
    // "Visible" and its link; every member starts at its default.
    CHierarchyObject2D() : m_Gfx(m_GfxWalk) { m_Object2D = this; }
    ~CHierarchyObject2D() override;

    // --- Operations added by the class, in their order ---
    virtual void SetRenderOrder(int32_t order);
    virtual float GetParentRotationAbsolute();
    // The 2D parent's absolute position; else the translation of the
    // enclosing scene's matrix; else (0, 0).
    virtual vec2 GetParentPositionAbsolute();
    // The colour the 2D parent passes down; else opaque white.
    virtual color GetParentColor();
    virtual float GetParentRotation();
    virtual vec2 GetParentPosition();
    virtual vec2 GetParentScale();
    // The 2D parent's matrix; else the enclosing scene's; else identity.
    virtual const matrix4& GetParentTransformation();
    // Gives every drawable a fresh render-order number (the flag is unused).
    virtual void RefreshGfx(bool force);
    virtual bool IsScene() { return false; }
    // CanHaveChildren for the point; the other two arguments are ignored.
    virtual bool CanHaveChildrenAt(const vec2& point, int32_t unused1, int32_t unused2);
    virtual void OnGfxAdded() {}
    virtual void OnGfxRemoved() {}
    virtual const vec2& GetPosition() { return m_Position; }
    virtual const vec2& GetPivot() { return m_Pivot; }
    virtual float GetRotation() { return m_Rotation; }
    virtual const vec2& GetScale() { return m_Scale; }
    virtual float GetHeight() { return m_Height; }
    virtual float GetWidth() { return m_Width; }
    virtual const color& GetColor() { return m_Color; }
    virtual int32_t GetRenderOrder() { return m_RenderOrder; }
    // Setters store a differing value, report the field's change and mark
    // the subtree; equal values (compared exactly) change nothing.
    virtual void SetPosition(const vec2& position);
    virtual void SetPivot(const vec2& pivot);
    virtual void SetRotation(float rotation);
    virtual void SetScale(const vec2& scale);
    virtual void SetHeight(float height);
    virtual void SetWidth(float width);
    virtual void SetColor(const color& value);
    virtual void SetAlpha(float alpha);
    virtual void SetForceColor(bool on);
    virtual void SetPivotInCenter(bool on);
    virtual const vec2& GetPositionAbsolute();
    virtual float GetRotationAbsolute();
    virtual const color& GetColorAbsolute();
    virtual void SetPositionAbsolute(const vec2& position);
    virtual void SetRotationAbsolute(float rotation);
    virtual void Move(const vec2& offset);
    virtual void Rotate(float angle);
    virtual void MovePivot(const vec2& offset);
    // Moves by a scene vector, converted into the parent frame.
    virtual void MoveAbsolute(const vec2& offset);
    virtual void AddRotation(float angle);
    // Moves the pivot by a scene vector; moves the object instead while
    // "Pivot In Center" is set.
    virtual void MovePivotAbsolute(const vec2& offset);
    // Frame conversions. Points of the object's (or its 2D parent's) frame
    // are measured from its pivot unless fromCorner, then from the upper
    // left corner. Vectors use the 2x2 block only.
    virtual vec2 GlobalToLocal(const vec2& point, bool fromCorner);
    virtual vec2 GlobalToLocalVector(const vec2& vector);
    virtual vec2 LocalToGlobal(const vec2& point, bool fromCorner);
    virtual vec2 LocalToGlobalVector(const vec2& vector);
    virtual vec2 GlobalToParent(const vec2& point, bool fromCorner);
    virtual vec2 GlobalToParentVector(const vec2& vector);
    virtual vec2 ParentToGlobal(const vec2& point, bool fromCorner);
    virtual vec2 ParentToGlobalVector(const vec2& vector);
    // Drags of the rectangle's handles by a scene vector. Anchors go round
    // the rectangle: 0 top-left, 1 left, 2 bottom-left, 3 bottom,
    // 4 bottom-right, 5 right, 6 top-right, 7 top; others do nothing.
    // AlignTo changes the scale about the pivot; AlignWithin changes the
    // size and moves the object so that the opposite side stays put.
    virtual void AlignTo(const vec2& offset, int32_t anchor);
    virtual void AlignWithin(const vec2& offset, int32_t anchor);
    // The point lies strictly inside the rectangle (an edge is outside).
    virtual bool HitTestBounds(const vec2& point);
    virtual void UpdateGfxGeometry();
    virtual void UpdateGfxColor();
    virtual void SetRenderLayer(uint8_t layer);
    virtual void SetTreeRenderLayer(uint8_t layer);
    virtual void SetRenderChannels(uint16_t mask);
    virtual void EnableRenderChannels(uint16_t mask);
    virtual void DisableRenderChannels(uint16_t mask);
    virtual void SetTreeRenderChannels(uint16_t mask);
    virtual void EnableTreeRenderChannels(uint16_t mask);
    virtual void DisableTreeRenderChannels(uint16_t mask);
    // Whether the rectangles overlap (or, with fullyInside, whether the
    // other lies inside this one), widened by margin on every side.
    virtual bool IntersectsWith(const std::shared_ptr<CHierarchyObject2D>& other, bool fullyInside, float margin);
    // pivot + (0, 0), (w, 0), (0, h), (w, h).
    virtual void GetLocalBounds(vec2 corners[4]);
    // The corners (0, 0), (w, 0), (0, h), (w, h) on the scene.
    virtual void GetGlobalBounds(vec2 corners[4]);
    virtual void OnSizeChanged() {}
    virtual void OnContentChanged() {}
    // Refreshes the link to the nearest 2D ancestor; a new one marks the
    // subtree.
    virtual void UpdateFromScene();
    // Run after "OnFlightFinished" has fired.
    virtual void OnFlightFinished() {}

    // Drawables: objects made by the renderer, owned here and registered in
    // the renderer-side scene of the enclosing 2D scene.
    std::shared_ptr<IGfxObject2D> AddGfx(uint32_t type, uint32_t unused) override;
    void RemoveGfx(const std::shared_ptr<IGfxObject2D>& gfx) override;
    void RemoveAllGfx() override;
    virtual void SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene, bool recursive);

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    bool CanHaveChildren(const vec2& point) override;
    const matrix4& GetTransformation() override;
    void LoadResources() override;
    void UnloadResources() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    void log(const std::string& prefix) override;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void InvalidateTransformations() override;
    void OnVisibilityChange() override;

    // --- Transformation ---
    // Recomputes and stores the matrix:
    // T(−pivot) · S(scale) · Rz(rotation) · T(position + parent pivot) · parent matrix.
    void UpdateTransformation();
    // The same composition up the 2D chain from scratch, without caches and
    // without the scene's matrix; stores nothing.
    void ComputeWorldMatrix(matrix4& out);
    // The matrix of the enclosing 2D scene (found through the topmost 2D
    // ancestor); identity outside a scene.
    const matrix4& GetSceneTransformation();
    // The colour passed to 2D children: the own colour only while "Force
    // Color" is set, always times what the 2D parent passes down.
    color GetInheritedColor();
    // Applies the marking of the change mask to the object and every
    // descendant (objects that are not 2D objects are passed over, their
    // children are not).
    void MarkTreeDirty(uint32_t mask);
    // Set a field and report its change; false, with nothing changed or
    // reported, when the value is the current one.
    bool ChangePosition(const vec2& position);
    bool ChangePivot(const vec2& pivot);
    bool ChangeScale(const vec2& scale);

    bool IsForceColor() const { return (m_BoolFields & kForceColorBit) != 0; }
    bool IsPivotInCenter() const { return (m_BoolFields & kPivotInCenterBit) != 0; }
    CHierarchyObject2D* GetParent2D() const { return m_Parent2D; }
    const vec2& GetAppliedPivot() const { return m_AppliedPivot; }
    // The nearest ancestor that is a 2D scene, empty when there is none.
    std::shared_ptr<CBaseScene2D> FindParentScene();
    // The cached values as they stand, without recomputing (for checks).
    bool IsTransformationDirty() const { return m_TransformationDirty; }
    bool IsColorAbsoluteDirty() const { return m_ColorAbsoluteDirty; }
    // The marking of one change mask on this object alone.
    void MarkDirtyOnly(uint32_t mask) { MarkDirty(mask); }

    // --- Drawables and render attributes ---
    std::shared_ptr<IGfxText2D> CreateText2D();
    std::shared_ptr<IGfxImage2D> AddImage2D();
    std::shared_ptr<IGfxWideImage2D> CreateWideImage2D();
    std::shared_ptr<IGfxCustom2D> CreateCustom2D();
    std::shared_ptr<IGfxAnimatedCustom2D> CreateAnimatedCustom2D();
    std::shared_ptr<IGfxParticleEmitter2D> CreateParticleEmitter2D();
    void RemoveImage2D(const std::shared_ptr<IGfxObject2D>& gfx);
    // Clipping of the object's own drawables (not its children's) to a quad
    // in scene coordinates.
    void EnableGfxClipping(const vec2 corners[4], uint32_t lineCount);
    void DisableGfxClipping();
    uint8_t GetRenderLayer() const { return m_RenderLayer; }
    uint16_t GetRenderChannels() const { return m_RenderChannels; }
    const std::vector<std::shared_ptr<IGfxObject2D>>& GetGfx() const { return m_Gfx.Items(); }
    std::shared_ptr<IGfxScene2D> GetGfxScene() const { return m_GfxScene.lock(); }

    // --- Timed rotation and scaling (HierarchyObject2DModifiers.cpp) ---
    // Animates "Rotation" to the target (radians) over the duration through
    // the modifier "rotator", the shorter way round; nothing in editor mode.
    void RotateTo(float rotation, float duration);
    // Animates "Scale" to the target over the duration through the modifier
    // "scaler"; nothing in editor mode.
    void ScaleTo(const vec2& scale, float duration);

    // --- Flights ---
    // Starts a flight from start to end, by time (mode 0, seconds) or by
    // speed (mode 1, pixels per second), on the scene (absolute) or in the
    // parent frame. An empty flight means a straight one. Any running
    // flight is dropped where it stands. True when a flight now runs.
    bool FlyTo(const vec2& start, const vec2& end, float timeOrSpeed, bool absolute, int32_t mode,
               std::shared_ptr<CObject2DFlight> flight = nullptr);
    // Ends the running flight at its end point.
    void FinishFlight();
    bool IsFlying() const;
    const std::shared_ptr<CObject2DFlight>& GetFlight() const { return m_Flight; }

    // The registered fields and events (empty before registration).
    static std::shared_ptr<CClassField> GetPositionField();
    static std::shared_ptr<CClassField> GetRotationField();
    static std::shared_ptr<CClassField> GetPivotField();
    static std::shared_ptr<CClassField> GetScaleField();
    static std::shared_ptr<CClassField> GetWidthField();
    static std::shared_ptr<CClassField> GetHeightField();
    static std::shared_ptr<CClassField> GetColorField();
    static std::shared_ptr<CClassField> GetForceColorField();
    static std::shared_ptr<CClassField> GetPivotInCenterField();
    static std::shared_ptr<CTriggerDef> GetOnFlightUpdateTrigger();
    static std::shared_ptr<CTriggerDef> GetOnFlightFinishedTrigger();

protected:
    // Recomputes a dirty matrix and a dirty absolute colour (once per
    // frame, before the drawables are updated or drawn).
    void RefreshDirtyCaches();
    // The pivot compensation that keeps the drawn object in place.
    void ApplyPivotChange();
    // Re-centres the pivot while "Pivot In Center" is set.
    void RecenterPivot();
    // The marking of one change mask on this object only.
    void MarkDirty(uint32_t mask);
    // What the walks keep of the drawables, taken afresh from the list.
    void LearnGfx();
    // Hands the drawables their order numbers; a frame that would give them
    // the numbers they already hold writes nothing.
    void NumberGfx(IGfxRenderer& renderer);

    // What the update and pre-render walks read every frame comes first,
    // right after the object's own child list, so that with it they fill
    // one cache line: the order, the dirty flags, what the walks keep of the
    // drawables (the list itself is read only when that changed) and the
    // flight's pointer.
    int32_t m_RenderOrder = 0;
    bool m_TransformationDirty = true;
    bool m_RotationAbsoluteDirty = true;
    bool m_PositionAbsoluteDirty = true;
    bool m_ColorAbsoluteDirty = true;
    SObject2DGfxWalk m_GfxWalk;
    std::shared_ptr<CObject2DFlight> m_Flight;
    CObject2DGfxList m_Gfx;
    uint16_t m_RenderChannels = kDefaultRenderChannels;
    uint8_t m_RenderLayer = kDefaultRenderLayer;
    vec2 m_Position;
    float m_Rotation = 0.0f;
    vec2 m_Pivot;
    vec2 m_Scale{1.0f, 1.0f};
    float m_Width = 100.0f;
    float m_Height = 100.0f;
    color m_Color;
    vec2 m_PositionAbsolute;
    float m_RotationAbsolute = 0.0f;
    color m_ColorAbsolute;
    vec2 m_AppliedPivot;
    CHierarchyObject2D* m_Parent2D = nullptr;
    matrix4 m_Transformation;
    std::weak_ptr<IGfxScene2D> m_GfxScene;
};

// The object's rotation in whole degrees, rounded half up and reduced into
// 0..359 (−1 gives 359).
int32_t GetRotationDegrees(CHierarchyObject2D& object);
// The point lies in the object's rectangle, edges included; never for an
// object of width or height 0.
bool IsPointInsideObject(const vec2& point, CHierarchyObject2D& object);

}  // namespace zk

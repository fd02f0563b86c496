#pragma once
// CBaseScene2D: the root of a 2D scene inside a hierarchy (a location, a
// hidden-object scene, a zoom, the HUD ...). It is not a 2D object itself;
// it is the camera of its subtree: a view rectangle in scene coordinates
// mapped onto the project's screen by the view matrix that the 2D objects
// below inherit. On top of that it keeps the zooming rectangle the view may
// show, eased zoom and pan moves, the device's zoom and atlas limits of its
// scene type, the renderer-side scene (with nested scenes as sub-scenes), an
// optional render-to-texture target and a scene-wide shader modifier.
//
// Bodies: BaseScene2D.cpp (fields, camera state, lifecycle),
// BaseScene2DMoves.cpp (fitting and the moves), BaseScene2DDevice.cpp
// (device limits), BaseScene2DRender.cpp (renderer-side scene, render
// targets), BaseScene2DGestures.cpp (view gestures and edge scrolling).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CWidget;
class CZoomingRectangle;
class IDeviceTypeInfo;
class IGfxRenderTexture;
class IGfxScene2D;
struct SDragGestureEventInfo;
struct SGestureEventInfo;
struct SGrabGestureEventInfo;

// The scene types that select the device keys; values above Items read as
// "Unspecified" (names: ESceneType::ToString in EngineEnumerations.h).
namespace ESceneTypeValue {
enum : int32_t {
    Location = 0,
    HO = 1,
    Cutscene = 2,
    Minigame = 3,
    Diary = 4,
    Zoom = 5,
    Mainmenu = 6,
    Dialog = 7,
    Unspecified = 8,
    HUD = 9,
    Items = 10
};
}  // namespace ESceneTypeValue

// The shader modifiers a scene can put on everything it draws.
namespace EGfxShaderMod {
enum Type : int32_t { None = 0, Grayscale = 1, Sepia = 2, Inverse = 3 };
}  // namespace EGfxShaderMod

// A rectangle of scene space.
struct SViewRect {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    vec2 Size() const { return vec2{Right - Left, Bottom - Top}; }
    static SViewRect FromOffsetSize(const vec2& offset, const vec2& size) {
        return SViewRect{offset.x, offset.y, offset.x + size.x, offset.y + size.y};
    }
    static SViewRect FromArray(const float rect[4]) { return SViewRect{rect[0], rect[1], rect[2], rect[3]}; }
    friend bool operator==(const SViewRect&, const SViewRect&) = default;
};

// The region a scene's camera may show, and how it may move there.
struct SZoomingRect {
    float Rect[4] = {0.0f, 0.0f, 1024.0f, 768.0f};  // left, top, right, bottom
    bool AllowDeformation = true;
    bool AllowUserDragging = true;
    bool AllowUserZooming = true;
    vec2 StartPositionAlign{0.5f, 0.5f};
    int32_t MaxZoomMode = 0;  // 0: the device's limit; 1: MaxZoomFactor
    float MaxZoomFactor = 1.0f;
    float MinZoomFactor = 1.0f;

    SViewRect GetRect() const { return SViewRect::FromArray(Rect); }
    void SetRect(const SViewRect& rect) {
        Rect[0] = rect.Left;
        Rect[1] = rect.Top;
        Rect[2] = rect.Right;
        Rect[3] = rect.Bottom;
    }
};

// The render-target cache shared by scenes and render effects: one pool per
// kind (0 keeps two targets, 1 keeps one; other kinds give nothing). A live
// pooled target of the same name and size is handed out again.
std::shared_ptr<IGfxRenderTexture> GetCachedRenderTarget(const std::string& name, int32_t width, int32_t height,
                                                         int32_t kind, uint32_t flags);
// Empties both pools (run at engine shut-down).
void ClearCachedRenderTargets();
// The per-scene-type maximum zoom of the package load information, for
// layers that cannot see the build settings: installed by the build layer;
// answers false while no valid load information is present.
using SceneMaxZoomFactorSource = bool (*)(int32_t sceneType, float& factor);
void SetSceneMaxZoomFactorSource(SceneMaxZoomFactorSource source);

class CBaseScene2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CBaseScene2D)

public:
    CBaseScene2D() noexcept;
    ~CBaseScene2D() override;

    // --- Overridden chain operations ---
    const matrix4& GetTransformation() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    void OnGestureUpdate(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) override;

    // --- The scene's own virtual operations, in slot order ---
    // A hook kept for scene classes; it does nothing in every one of them.
    virtual void OnSceneHook(int32_t value);
    // The nominal size of the scene: the project's "Native Resolution".
    virtual vec2 GetDesignResolution();
    virtual vec2 GetViewOffset() const { return m_ViewOffset; }
    // A value equal to the current one changes nothing; otherwise the view
    // matrix is marked for rebuilding and the subtree refreshes once.
    virtual void SetViewOffset(const vec2& offset);
    virtual vec2 GetViewSize() const { return m_ViewSize; }
    // A size without area is refused with a warning (it would give an
    // infinite view matrix).
    virtual void SetViewSize(const vec2& size);
    // Screen size / view size, per axis.
    virtual vec2 GetZoom();
    virtual void SetZoom(const vec2& zoom);
    virtual bool OnPinchStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    virtual void OnPinchUpdate(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    virtual void OnPinchEnd(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    // The scene class's own zooming rectangle (base: the record defaults).
    virtual const SZoomingRect& GetDefaultZoomingRect();
    virtual bool IsDeformationAllowed();
    virtual void OnZoomAnimationFinished();

    // --- Camera state ---
    // The active zooming rectangle: the temporary one while in use, else
    // the external object's record, else the class's default.
    const SZoomingRect& GetZoomingRect();
    // Zooming-rectangle size / view size.
    vec2 GetZoomingRectScale();
    float GetMaxZoomFactor();
    // While blocked, pinches and the zoom gestures leave the view alone (the
    // block-zooming actions and the zoom actions that ask for it set this).
    void SetZoomingBlocked(bool blocked) { m_ZoomingBlocked = blocked; }
    bool IsZoomingBlocked() const { return m_ZoomingBlocked; }
    vec2 SceneToScreen(const vec2& point);
    vec2 SceneToScreenSize(const vec2& size);
    // A screen point in scene units: the view offset plus the point's share
    // of the screen (the project's screen size, 1024 x 768 without a
    // project) times the view size; offset and size through the getters.
    vec2 ScreenToScene(const vec2& point);
    // A screen vector in scene units (no offset).
    vec2 ScreenToSceneVector(const vec2& vector);
    bool IsScreenPointInView(const vec2& point);
    SViewRect GetViewRect() const { return SViewRect::FromOffsetSize(m_ViewOffset, m_ViewSize); }
    // The view matrix is rebuilt at its next use.
    bool IsTransformationDirty() const { return m_TransformationDirty; }
    // Replaces the view matrix outright; the 2D objects below recompute
    // theirs (used by tools and tests that place a scene by hand).
    void SetTransformation(const matrix4& view);
    // Every descendant refreshes its global transformation.
    void ApplyToTree();
    // The screen: the project's screen size, 1024 x 768 without a project.
    static vec2 GetScreenSize();

    // --- Moves (times in seconds; 0 or less moves at once) ---
    // The primitive: moves the view to the rectangle's top-left with the
    // size, eased by the curve over the time; always true.
    bool ZoomToRect(const SViewRect& rect, const vec2& size, float time, int32_t curve);
    void ZoomToArea(const SViewRect& rect, float time, bool fit, int32_t curve);
    void Unzoom(float time);
    void ZoomToPoint(const vec2& point, float time);
    void ZoomAroundPoint(const vec2& point, float time, const vec2& zoom, bool fit);
    void ZoomAroundPoint(const vec2& point, float time, float zoom, bool fit);
    SViewRect GetZoomRectAroundPoint(const vec2& point, const vec2& zoom, bool fit);
    SViewRect GetZoomRectAroundPoint(const vec2& point, float zoom, bool fit);
    void ZoomAtPoint(const vec2& point, float time, const vec2& zoom, bool fit);
    void ZoomAtPoint(const vec2& point, float time, float zoom, bool fit);
    void PanToInclude(const vec2& a, const vec2& b, float time);
    void PanToInclude(const vec2& point, float time) { PanToInclude(point, point, time); }
    void ZoomOutToInclude(const vec2& a, const vec2& b, float time);
    void ZoomOutToInclude(const vec2& point, float time) { ZoomOutToInclude(point, point, time); }
    void SetTemporaryZoomingRect(const SViewRect& rect, float time, bool allowDeformation);
    void ClearTemporaryZoomingRect(float time, bool zoom);
    bool IsTemporaryZoomingRectInUse() const { return m_TemporaryZoomInUse; }
    // Binds an external zooming rectangle (null unbinds) and moves the view
    // into the new active rectangle over the time.
    void SetZoomingRectangle(const std::shared_ptr<CZoomingRectangle>& rectangle, float time);
    std::shared_ptr<CZoomingRectangle> GetZoomingRectangle();
    // Makes a wanted view rectangle legal for the active zooming rectangle;
    // the anchor is the point of the rectangle that stays put when resized.
    void FitViewRect(SViewRect& rect, const vec2& anchor);
    // The same on left, top, right, bottom in an array.
    void FitViewRect(float rect[4], const vec2& anchor);
    bool IsZoomAnimationRunning() const { return m_ZoomAnimating; }

    // --- Device limits ---
    float GetDeviceMaxZoomFactor();
    float GetAtlasDownscaleFactor();
    // "MaxZoomFactor.SceneType(" / "AtlasDownscaleFactor.SceneType(" + the
    // scene type's name + ")".
    std::string GetMaxZoomFactorKey() const;
    std::string GetAtlasDownscaleFactorKey() const;
    int32_t GetSceneType() const { return m_SceneType; }
    void SetSceneType(int32_t type) { m_SceneType = type; }
    int32_t GetTextureDownscalePolicy() const { return m_TextureDownscalePolicy; }
    void SetTextureDownscalePolicy(int32_t policy) { m_TextureDownscalePolicy = policy; }

    // --- Renderer ---
    std::shared_ptr<IGfxScene2D> GetGfxScene() const { return m_GfxScene; }
    // Replaces the renderer-side scene and hands it down the subtree (the
    // topmost 2D objects below pass it on; nested scenes keep their own).
    void SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene);
    // Hands the renderer-side scene down the subtree again.
    void HandDownGfxScene();
    // Links the renderer-side scene as a sub-scene of the nearest enclosing
    // scene's (and unlinks it from the one before).
    void AttachToParentScene();
    // Asks for the render texture to be drawn in the next frame; the
    // downscale is clamped to 1..16.
    void RequestRenderTexture(int32_t downscale);
    bool IsRenderTextureRequested() const { return m_RenderTextureRequested != 0; }
    const std::string& GetRenderTextureName() const { return m_RenderTextureName; }
    void SetRenderTextureName(const std::string& name) { m_RenderTextureName = name; }
    int32_t GetRenderTextureDownscale() const { return m_RenderTextureDownscale; }
    std::shared_ptr<IGfxRenderTexture> GetRenderTarget() const { return m_RenderTarget.lock(); }
    void SetShaderMod(EGfxShaderMod::Type mod);
    EGfxShaderMod::Type GetShaderMod() const { return static_cast<EGfxShaderMod::Type>(m_ShaderMod); }
    // "Scene Size"; (0, 0) when the scene keeps the project's size.
    const vec2& GetSceneSize() const { return m_SceneSize; }
    void SetSceneSize(const vec2& size) { m_SceneSize = size; }

    // --- Window ---
    // A new window size: the external rectangle is refreshed, the view
    // matrix rebuilt and the view unzoomed into the rectangle.
    void OnWindowChanged(const vec2i& size);

    // The nearest scene above this one, if any.
    std::shared_ptr<CBaseScene2D> FindEnclosingScene();
    std::shared_ptr<CBaseScene2D> FindParentScene() { return FindEnclosingScene(); }

    // Registered fields by reference (the shader modifier is recognised in
    // OnPropertyChange).
    static std::shared_ptr<CClassField> GetShaderModField();
    static std::shared_ptr<CClassField> GetRenderTextureDownscaleField();

    // ---------------------------------------------------------------------
    // View gestures and edge scrolling
    // (bodies in BaseScene2DGestures.cpp)
public:
    // Whether the player may drag the view now: the view is smaller than the
    // zooming rectangle and nothing shown stops it (a zoom, a dialog, the
    // in-game menu, a solved hidden-object scene, the diary, the travel
    // map, the item panel). CanUserZoom asks the same for pinching, with the
    // maximum zoom above 1 in place of the size test.
    bool CanUserDrag();
    bool CanUserZoom();
    // A drag of the view begins (the answer of CanUserDrag); a drag that
    // begins on the inventory bar waits with scrolling down until the
    // carried object left the bar's band.
    bool StartViewDrag(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    // Without a target the view pans with the pointer; with a carried object
    // near the screen's edge the edge scrolling is set up.
    void UpdateViewDrag(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    // Edge-scroll bits and the armed flag cleared; the drag is over.
    void EndViewDrag();
    // One step of edge scrolling towards a screen point near the border
    // (the next update scrolls once and clears the request).
    void ScrollTowardsPoint(const vec2& point);
    // Objects that stop view dragging while they answer IsHighlightable
    // (held weakly; added once).
    void AddDragBlocker(const std::shared_ptr<CHierarchyObject>& object);
    void RemoveDragBlocker(const std::shared_ptr<CHierarchyObject>& object);
    bool IsViewDragActive() const { return m_DragActive; }
    bool IsPinchActive() const { return m_PinchActive; }
    bool IsEdgeScrollArmed() const { return m_EdgeScrollArmed; }
    bool IsGestureRegistered() const { return m_GesturesRegistered; }
    uint32_t GetEdgeScrollBits() const { return m_EdgeScrollBits; }
    const vec2& GetEdgeScrollSpeed() const { return m_EdgeScrollSpeed; }
    size_t GetDragBlockerCount() const { return m_DragBlockers.size(); }

protected:
    // Registration with the input manager's gesture dispatcher (Drag,
    // Pinch and SceneDrag).
    void RegisterGestures();
    void UnregisterGestures();
    // Cancels a drag (drag flag and edge-scroll bits cleared).
    void CancelViewDrag();
    // Cancels a pinch in progress.
    void CancelPinch();
    // The view rectangle at the pinch's start and the pinch centre's place
    // in it (0..1).
    const SViewRect& GetPinchStartRect() const { return m_PinchStartRect; }
    const vec2& GetPinchAnchor() const { return m_PinchAnchor; }

private:
    // One step of the edge scrolling; Update runs it between the zoom
    // animation step and the view matrix rebuild.
    void StepEdgeScroll(float dt);
    // The tests CanUserDrag and CanUserZoom share after their first.
    bool PassesViewGestureTests(bool zooming);
    // A grab of a carried object, seen as a drag.
    void HandleGrab(const std::shared_ptr<CWidget>& target, SGrabGestureEventInfo* grab);
    bool IsDragBlocked();
    void ClearEdgeScroll();
    void PanView(const vec2& movement);
    void SetUpEdgeScroll(const SDragGestureEventInfo& drag);
    // The inventory's band at the bottom of the screen, in screen units.
    float GetInventoryBandHeight();

    bool m_PinchActive = false;
    bool m_DragActive = false;
    bool m_EdgeScrollArmed = false;
    bool m_EdgeScrollOneShot = false;
    uint32_t m_EdgeScrollBits = 0;  // 1 left, 2 right, 4 up, 8 down
    vec2 m_EdgeScrollSpeed{0.0f, 0.0f};
    std::vector<std::weak_ptr<CHierarchyObject>> m_DragBlockers;
    SViewRect m_PinchStartRect;
    vec2 m_PinchAnchor{0.5f, 0.5f};
    bool m_GesturesRegistered = false;
    // Where the carried object's grab was last seen, for its movement.
    vec2 m_LastGrabPosition{0.0f, 0.0f};
    // End of view gestures and edge scrolling
    // ---------------------------------------------------------------------

protected:
    // FitViewRect's steps for a zoom limit: the aspect kept when asked (the
    // scene size's or the design's, between 4:3 and the screen's), the size
    // limits, the aspect restored and the move into the zooming rectangle.
    void FitViewRectWithin(SViewRect& rect, const vec2& anchor, float zoomLimit, bool keepAspect);
    // The view matrix is rebuilt at its next use; the subtree refreshes.
    void MarkTransformationDirty();

private:
    void RebuildTransformation();
    // The zoom animation's step of Update.
    void StepZoomAnimation(float dt);
    // Sets offset and size directly (the animation's path), refreshing the
    // subtree once.
    void SetViewDirect(const vec2& offset, const vec2& size);
    // Fits the active rectangle's region and moves there over the time.
    void ZoomIntoActiveRect(float time);
    // The scene-type name used in the device keys.
    const char* GetSceneTypeName() const;
    void PreparePreRenderTarget();
    // Brings a stored "Render Texture Downscale" into 1..16, with a warning.
    void ClampStoredRenderTextureDownscale();
    void QueueRenderTasks();

    // Registered fields.
    int32_t m_SceneType = ESceneTypeValue::Location;              // "Scene Type"
    int32_t m_TextureDownscalePolicy = 0;                         // "Texture Downscale Policy"
    std::string m_RenderTextureName;                              // "Render Texture Name"
    int32_t m_ShaderMod = EGfxShaderMod::None;                    // "Scene Shader Modifier"
    int32_t m_RenderTextureDownscale = 1;                         // "Render Texture Downscale"
    reference_ptr<CZoomingRectangle> m_ExternalZoomingRectangle;  // "ExternalZoomingRectangle"
    vec2 m_SceneSize{0.0f, 0.0f};                                 // "Scene Size"

    // Renderer side.
    std::shared_ptr<IGfxScene2D> m_GfxScene;
    bool m_OwnsGfxScene = false;  // made in Initialize, not handed in
    // The nested scenes below, in tree order, found at the kept tree
    // revision: the frame's pass reads their renderer scenes without walking
    // every object again while the tree keeps its shape.
    std::vector<CBaseScene2D*> m_NestedScenes;
    uint64_t m_NestedScenesRevision = ~uint64_t{0};
    std::weak_ptr<IGfxRenderTexture> m_RenderTarget;
    uint8_t m_RenderTextureRequested = 0;

    // Camera.
    vec2 m_ViewOffset{0.0f, 0.0f};
    vec2 m_ViewSize{1024.0f, 768.0f};
    matrix4 m_ViewTransformation;
    bool m_TransformationDirty = false;
    // The screen size the view matrix was built for: a screen size the root
    // reports later (a resized window) rebuilds it.
    vec2 m_TransformationScreen{0.0f, 0.0f};

    // Zoom animation.
    bool m_ZoomAnimating = false;
    float m_ZoomDuration = 0.0f;
    float m_ZoomElapsed = 0.0f;
    int32_t m_ZoomCurve = 1;
    vec2 m_ZoomStartOffset{0.0f, 0.0f};
    vec2 m_ZoomStartSize{0.0f, 0.0f};
    vec2 m_ZoomTargetOffset{0.0f, 0.0f};
    vec2 m_ZoomTargetSize{0.0f, 0.0f};

    SZoomingRect m_TemporaryZoom;
    bool m_TemporaryZoomInUse = false;
    bool m_ZoomingBlocked = false;

    std::weak_ptr<CBaseScene2D> m_ParentScene;

    // Device caches.
    std::weak_ptr<IDeviceTypeInfo> m_AtlasDevice;
    float m_AtlasFactor = -1.0f;
    std::weak_ptr<IDeviceTypeInfo> m_MaxZoomDevice;
    float m_MaxZoomFactor = 1.0f;
    bool m_MaxZoomComputed = false;
};

}  // namespace zk

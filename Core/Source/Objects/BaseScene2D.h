#pragma once
// CBaseScene2D: the root of a 2D scene inside a hierarchy. It is not a 2D
// object itself; it is the camera of its subtree: a view rectangle in scene
// coordinates mapped onto the project's screen by the view matrix that the
// 2D objects below inherit. It also owns the renderer-side scene their
// drawables are listed in, and an outermost scene queues that scene (with
// its nested ones) for drawing every frame. Scene classes of the game derive
// from it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>

namespace zk {

class IGfxScene2D;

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
};

class CBaseScene2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CBaseScene2D)

public:
    // The view matrix, rebuilt first when the view changed.
    const matrix4& GetTransformation() override;
    // Replaces the view matrix; the 2D objects below recompute theirs.
    void SetTransformation(const matrix4& view);

    // A shared copy of the renderer-side scene; empty when it has none.
    std::shared_ptr<IGfxScene2D> GetGfxScene() const { return m_GfxScene; }
    // Replaces the renderer-side scene and hands it to the topmost 2D
    // objects below, which pass it on to their subtrees.
    void SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene);

    // Camera. The screen is the project's screen size (1024 x 768 without
    // a project); zoom is screen size / view size per axis.
    virtual vec2 GetDesignResolution();
    const vec2& GetViewOffset() const { return m_ViewOffset; }
    const vec2& GetViewSize() const { return m_ViewSize; }
    void SetViewOffset(const vec2& offset);
    void SetViewSize(const vec2& size);
    virtual const SZoomingRect& GetDefaultZoomingRect();
    virtual bool IsDeformationAllowed();
    const SZoomingRect& GetZoomingRect() { return GetDefaultZoomingRect(); }
    float GetMaxZoomFactor();
    float GetDeviceMaxZoomFactor();
    // Makes a wanted view rectangle legal for the zooming rectangle; the
    // anchor is the point of the rectangle that stays put when resized.
    void FitViewRect(float rect[4], const vec2& anchor);
    // Moves the view to the rectangle at once.
    void ZoomToRect(const float rect[4]);
    // Back to the whole zooming rectangle, at once.
    void Unzoom();
    static vec2 GetScreenSize();

    // The nearest scene above this one, if any.
    std::shared_ptr<CBaseScene2D> FindEnclosingScene();

    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void PreRender() override;

protected:
    // The view matrix is rebuilt at its next use; the 2D objects below
    // recompute theirs.
    void MarkTransformationDirty();

private:
    void RebuildTransformation();

    matrix4 m_ViewTransformation;
    std::shared_ptr<IGfxScene2D> m_GfxScene;
    vec2 m_ViewOffset{0.0f, 0.0f};
    vec2 m_ViewSize{1024.0f, 768.0f};
    bool m_TransformationDirty = false;
    // The screen size the view matrix was built for: a view size the root
    // reports later (a resized window) rebuilds it.
    vec2 m_TransformationScreen{0.0f, 0.0f};
};

}  // namespace zk

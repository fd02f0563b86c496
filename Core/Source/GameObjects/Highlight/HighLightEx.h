#pragma once
// CHighLightEx: the extended highlight. It darkens the whole screen except
// for any number of square spots, its CHighLightSpot children. Invoked, it
// moves under the HUD, stretches over the screen, fades in, stays for "Show
// time" (or until it is asked to close), reports every click and
// fast-forward step as a step forward and fades out again. The darkness is
// cut into screen-aligned rectangles around the spots, so the spots and all
// of the darkness are one custom drawable. Nothing of its state is saved: a
// loaded highlight starts hidden.

#include "Core/Source/GameObjects/LogicObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CHighLightSpot;
class IGfxCustom2D;

// A rectangle (x0, y0)-(x1, y1) of the darkness.
struct SHighlightRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    friend bool operator==(const SHighlightRect&, const SHighlightRect&) = default;
};

// A spot square: its centre and half its side.
struct SHighlightSquare {
    float cx = 0.0f, cy = 0.0f, radius = 0.0f;
};

class CHighLightEx : public CLogicObject {
    ZK_RTTI_CLASS(CHighLightEx)

public:
    // Set on a newly created highlight (the scene graph gives it its meaning).
    static constexpr uint32_t kNewHighlightObjectFlag = 0x4;
    // What IsBusy reports while the highlight is shown.
    static constexpr float kBusyTime = 1000.0f;
    // The most steps one fast-forward takes.
    static constexpr int kMaxFastForwardSteps = 100;
    // The most quads one drawable takes: its indices are 16 bits wide.
    static constexpr size_t kMaxOverlayQuads = 0x10000 / 4;

    CHighLightEx() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Shows the highlight; nothing while it is shown or fading.
    virtual void Invoke();
    // Starts the fade-out of a shown highlight (from the alpha reached when
    // it is still fading in).
    virtual void RequestClose();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void RemChild(const HierarchyObjectPtr& child) override;
    using CHierarchyObject::RemChild;
    void Update(float timeStep) override;
    void PreRender() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    bool AddChild(const HierarchyObjectPtr& child) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void UpdateGfxColor() override;
    void MouseClick(int32_t kind, const vec2& position) override;

    // The internal steps.
    void ShowHighlight();
    void HideHighlight();
    void UpdateState(float timeStep);
    void SetupOverlay();
    void ApplyOverlayAlpha();
    void CollectSpots();
    // The darkness around the spots in the highlight's own frame; sorts the
    // spots by their left edges on the way.
    void BuildDarkRects(std::vector<SHighlightRect>& out);
    void BuildOverlayGeometry();

    // Cuts the screen (0, 0)-(width, height) into the rectangles of darkness
    // around the squares, which are sorted by their left edges, in screen
    // units. Rectangles of no width are left out, so squares that overlap
    // never get darkness over their common light.
    static void CutDarkRects(const std::vector<SHighlightSquare>& squares, float width, float height,
                             std::vector<SHighlightRect>& out);

    // The overlay's target alpha, "Max alpha" / 255.
    float GetTargetAlpha() const { return static_cast<float>(m_MaxAlpha) / 255.0f; }
    float GetAlpha() const { return m_Alpha; }
    bool IsFadingIn() const { return m_FadingIn; }
    bool IsFadingOut() const { return m_FadingOut; }
    bool IsHighlightActive() const { return m_Active; }
    float GetShowTimeLeft() const { return m_ShowTimeLeft; }
    const std::vector<std::shared_ptr<CHighLightSpot>>& GetSpots() const { return m_Spots; }
    const std::shared_ptr<IGfxCustom2D>& GetOverlay() const { return m_Overlay; }

    std::string m_SpotTexture = "spot.png";          // "Spot texture"
    float m_ShowTime = 0.0f;                         // "Show time": 0 stays until closed
    int32_t m_MaxAlpha = 200;                        // "Max alpha", 0..255
    bool m_HideOnClick = false;                      // "Hide on click"
    float m_FadeTime = 0.3f;                         // "Fade time"
    reference_ptr<CHierarchyObject> m_ParentObject;  // "ParentObject"

private:
    // One fade step towards its end value; true when it reached it.
    bool StepAlpha(float timeStep, bool in);
    // The highlight's own colour follows the overlay's progress.
    void ApplyFadeColor();
    void LockInventoryBar(bool lock);
    // Moves the highlight under the parent in its hierarchy, without keeping
    // its place on the screen.
    void MoveUnder(const HierarchyObjectPtr& parent);
    // The screen size the darkness covers.
    vec2 GetCoveredSize();

    float m_Alpha = 0.0f;
    bool m_FadingIn = false;
    bool m_FadingOut = false;
    bool m_Active = false;
    float m_ShowTimeLeft = 0.0f;
    std::vector<std::shared_ptr<CHighLightSpot>> m_Spots;
    std::shared_ptr<IGfxCustom2D> m_Overlay;
    // Scratch of the geometry rebuild, kept so a frame does not allocate.
    std::vector<SHighlightSquare> m_Squares;
    std::vector<SHighlightSquare> m_SortedSquares;
    std::vector<std::pair<float, uint32_t>> m_SpotOrder;
    std::vector<std::shared_ptr<CHighLightSpot>> m_SortedSpots;
    std::vector<SHighlightRect> m_Rects;
    bool m_QuadLimitReported = false;
};

}  // namespace zk

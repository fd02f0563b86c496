// The linked slider's construction lines, drawn while a designer edits the
// puzzle (editor hierarchies only): the track as two green rails, a blue
// cross at the correct position with the tolerance along the track, and a
// red cross at the start position.

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"

#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <memory>

namespace zk {

namespace {

constexpr color kIlTrackGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr color kIlCorrectBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr color kIlStartRed{1.0f, 0.0f, 0.0f, 1.0f};
// Half the size of a cross, and the rails' distance from the track.
constexpr float kIlMarkHalf = 5.0f;

// Lines given in the slider's parent space, drawn in global points.
class CIlOverlayPen {
public:
    CIlOverlayPen(CHierarchyObject2D& slider, IGfxRenderer& renderer) : m_Slider(slider), m_Renderer(renderer) {}

    void Line(const vec2& from, const vec2& to, const color& lineColor) {
        m_Renderer.DrawDebugLine(m_Slider.ParentToGlobal(from, false), m_Slider.ParentToGlobal(to, false), lineColor);
    }
    void Cross(const vec2& at, const color& lineColor) {
        Line(vec2{at.x - kIlMarkHalf, at.y - kIlMarkHalf}, vec2{at.x + kIlMarkHalf, at.y + kIlMarkHalf}, lineColor);
        Line(vec2{at.x - kIlMarkHalf, at.y + kIlMarkHalf}, vec2{at.x + kIlMarkHalf, at.y - kIlMarkHalf}, lineColor);
    }
    // A line of global points.
    void GlobalLine(const vec2& from, const vec2& to, const color& lineColor) {
        m_Renderer.DrawDebugLine(from, to, lineColor);
    }

private:
    CHierarchyObject2D& m_Slider;
    IGfxRenderer& m_Renderer;
};

}  // namespace

void CInteractiveLinkedSlider::PreRender() {
    CPanel::PreRender();
    if (!GetHierarchyRaw() || !IsEditorMode()) return;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    std::shared_ptr<IGfxRenderer> held;
    if (!renderer) {
        IMorl* root = GetCore();
        held = root ? root->GetRenderer() : nullptr;
        renderer = held.get();
    }
    if (!renderer) return;
    CIlOverlayPen pen(*this, *renderer);
    // The rails: the track shifted sideways by the global form of (5, 0).
    const vec2 shift = ParentToGlobalVector(vec2{kIlMarkHalf, 0.0f});
    const vec2 top = ParentToGlobal(m_TopPosition, false);
    const vec2 bottom = ParentToGlobal(m_BottomPosition, false);
    pen.GlobalLine(top + shift, bottom + shift, kIlTrackGreen);
    pen.GlobalLine(top - shift, bottom - shift, kIlTrackGreen);
    const vec2 correct = GetCorrectPosition();
    pen.Cross(correct, kIlCorrectBlue);
    pen.Cross(GetPointAt(m_StartProgress), kIlStartRed);
    const float length = GetTrackLength();
    if (length > 0.0f) {
        const float tolerance = m_TolerancePixels / length;
        pen.Line(correct, GetPointAt(m_CorrectProgress + tolerance), kIlCorrectBlue);
        pen.Line(correct, GetPointAt(m_CorrectProgress - tolerance), kIlCorrectBlue);
    }
}

}  // namespace zk

#pragma once
// CZoomFrame: the template frame a zoom content is shown in: the picture
// around the content, the node the content goes under, the scenarios that
// animate it in and out (and the background's), the positions it flies from
// and to, its start size and rotation, and the margins it stays within. A
// frame marked "Can be cloned" is copied for every content shown in it; one
// that must be used directly (it holds a hidden-object inventory, say) is
// moved for display and moved back after the close.
//
// Files: ZoomFrame.cpp (fields, the show parameters), ZoomFrameKeys.cpp
// (the keys of the show and hide scenarios).

#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomShowParams.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CKey;
class CScenario;
class CTrack;
class CZoomBackground;
class CZoomScene;

class CZoomFrame : public CLogicObject {
    ZK_RTTI_CLASS(CZoomFrame)

public:
    CZoomFrame() noexcept = default;

    // Fills the content's show parameters from the frame's settings; source:
    // the object that opened the content; offset: the content's "Position
    // Offset"; zoomScene may be empty. A visible but disabled zoom scene
    // leaves the parameters alone.
    void FillShowParameters(SZoomShowParams& params, const std::shared_ptr<CHierarchyObject>& source,
                            const vec2& offset, const std::shared_ptr<CZoomScene>& zoomScene);

    // The first or last key of the first "Transformation" track of the
    // property in the show or hide scenario; empty when the scenario, track
    // or key is missing.
    std::shared_ptr<CKey> GetShowStartPositionKey();
    std::shared_ptr<CKey> GetShowEndPositionKey();
    std::shared_ptr<CKey> GetShowStartRotationKey();
    std::shared_ptr<CKey> GetShowStartScaleKey();
    std::shared_ptr<CKey> GetHideStartPositionKey();
    std::shared_ptr<CKey> GetHideEndPositionKey();
    std::shared_ptr<CKey> GetHideEndRotationKey();
    std::shared_ptr<CKey> GetHideEndScaleKey();
    // Where each of those keys lives: its track and its index there. A
    // track may keep its keys compact in a key store (binary maps, copies
    // made through a stream), where no key object exists and the Get*Key
    // lookups answer empty; false when the scenario, track or key is
    // missing.
    enum class EScenarioKey {
        ShowStartPosition,
        ShowEndPosition,
        ShowStartRotation,
        ShowStartScale,
        HideStartPosition,
        HideEndPosition,
        HideEndRotation,
        HideEndScale,
    };
    bool FindScenarioKey(EScenarioKey which, std::shared_ptr<CTrack>& track, int32_t& index);

    std::shared_ptr<CHierarchyObject2D> GetZoomRootNode() const;
    std::shared_ptr<CScenario> GetShowScenario() const;
    std::shared_ptr<CScenario> GetHideScenario() const;
    std::shared_ptr<CZoomBackground> GetZoomBackground() const;
    std::shared_ptr<CScenario> GetBackgroundShowScenario() const;
    std::shared_ptr<CScenario> GetBackgroundHideScenario() const;
    std::shared_ptr<CWidget> GetForcedDisplayNode() const;
    // The parent a template used directly had before it was shown.
    std::shared_ptr<CHierarchyObject> GetSavedParent() const { return m_SavedParent; }
    void SetSavedParent(const std::shared_ptr<CHierarchyObject>& parent) { m_SavedParent = parent; }

    // --- Inherited operations ---
    // The gamepad declaration: "OnShowing" switches the gamepad controller
    // on, "OnHiding" off, in context mode 2.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;

    // --- Fields ---
    bool m_CanBeCloned = true;                            // "ZoomContentNode" / "Can be cloned"
    reference_ptr<CHierarchyObject2D> m_ZoomRootNode;     // "ZoomContentNode" / "Zoom root node"
    reference_ptr<CScenario> m_ShowScenario;              // "ZoomContentNode" / "Show scenario"
    reference_ptr<CScenario> m_HideScenario;              // "ZoomContentNode" / "Hide scenario"
    reference_ptr<CZoomBackground> m_ZoomBackgroundNode;  // "ZoomContentNode" / "Zoom background node"
    reference_ptr<CScenario> m_BackgroundShowScenario;    // "ZoomContentNode" / "Background show scenario"
    reference_ptr<CScenario> m_BackgroundHideScenario;    // "ZoomContentNode" / "Background hide scenario"
    float m_MinTop = 250.0f;                              // "Margin" / "Min top"
    float m_MaxBottom = 518.0f;                           // "Margin" / "Max bottom"
    float m_MinLeft = 250.0f;                             // "Margin" / "Min left"
    float m_MaxRight = 774.0f;                            // "Margin" / "Max right"
    int32_t m_ContentStartPosition =
        static_cast<int32_t>(EZoomPositionSource::Source);  // "Start position" / "Content start position"
    vec2 m_StartPosition{0.0f, 0.0f};                       // "Start position" / "Position"
    int32_t m_ContentShowPosition =
        static_cast<int32_t>(EZoomPositionSource::Scenario);  // "Show position" / "Content show position"
    vec2 m_ShowPosition{0.0f, 0.0f};                          // "Show position" / "Position"
    int32_t m_ContentHidePosition =
        static_cast<int32_t>(EZoomPositionSource::Source);  // "Hide position" / "Content hide position"
    vec2 m_HidePosition{0.0f, 0.0f};                        // "Hide position" / "Position"
    bool m_UseCustomStartSize = false;                      // "Show size" / "Use custom start size"
    vec2 m_ContentStartSize{0.0f, 0.0f};                    // "Show size" / "Content start size"
    bool m_UseSameAsSource = false;                         // "Show size" / "Use same as source"
    float m_StartRotation = 0.0f;                           // "Start rotation" (degrees)
    bool m_FitShowPosition = false;                         // "Fit show position"
    reference_ptr<CWidget> m_ForcedDisplayNode;             // "Advanced" / "Forced Display Node"

private:
    std::shared_ptr<CHierarchyObject> m_SavedParent;
};

}  // namespace zk

#pragma once
// CZoomScene: the panel of a map hierarchy that shows close-ups (zoom
// contents) over the location. It keeps the nodes a zoom moves between (the
// display node of the open zoom, the background node where a zoom waits
// while another opens over it, the cache node where closed contents rest),
// places each content in a frame instance (a clone of its template frame or
// the template itself), writes the keys of the frame's show and hide
// scenarios from the content's show parameters and finishes the show or the
// hide when a scenario ends. Zooms stack: opening one over another moves the
// open one to the background node; closing the top one brings the last
// waiting one back. The first zoom may zoom the location's camera toward the
// object it was opened from, and the location and the zooms below the top
// one can be blurred into a texture the top zoom's background shows. Old
// layouts are converted when the scene loads.
//
// Every loaded zoom scene stands in one list, in load order; the static
// queries below answer which zoom is open for the rest of the game.
//
// Files: ZoomScene.cpp (fields, the list and its queries, loading, entry,
// closing from outside), ZoomSceneShow.cpp (showing and placing a content,
// the first zoom and the location camera, the end of the show),
// ZoomSceneHide.cpp (hiding, the end of the hide, the last zoom),
// ZoomSceneKeys.cpp (the scenario keys and the source scale),
// ZoomSceneBlur.cpp (the blur levels and render sequences),
// ZoomSceneMigration.cpp (the conversions of old layouts).

#include "Core/Source/GameObjects/Zoom/ZoomShowParams.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseScene2D;
class CFieldRef;
class CHierarchyObject2D;
class CTypeInfo;
class CZoomBackground;
class CZoomContent;
class CZoomContentNode;
class CZoomFrame;
struct SEventCallInfo;
template <class C>
class FieldTable;

class CZoomScene : public CPanel {
    ZK_RTTI_CLASS(CZoomScene)

public:
    // The name of the blur's render sequences and the pattern of its
    // texture names (with the blur level).
    static constexpr const char* kBlurSequenceName = "ZoomBlur";
    static constexpr const char* kBlurTextureFormat = "__ZoomSceneBlurTex%d";
    static constexpr int kBlurRenderOrder = 200;
    // The name of the scene that holds the HUD's top objects.
    static constexpr const char* kTopSceneName = "TopScene2D";

    CZoomScene() noexcept;
    ~CZoomScene() override;

    // --- Queries over every loaded zoom scene (main thread) ---
    // The loaded scenes in load order (gone ones are left out).
    static std::vector<std::shared_ptr<CZoomScene>> GetZoomScenes();
    // The first listed scene that is visible; empty when none is.
    static std::shared_ptr<CZoomScene> GetVisibleZoomScene();
    // The first visible scene shows a current content that is active. Scenes
    // after the first visible one are not asked.
    static bool IsAnyZoomSceneVisible();
    // That content; empty otherwise.
    static std::shared_ptr<CZoomContent> GetOpenedZoomContent();
    // The first listed scene of the hierarchy, visible or (visibleOnly
    // false) not; empty for an empty hierarchy or no match.
    static std::shared_ptr<CZoomScene> FindZoomScene(const std::shared_ptr<CHierarchy>& hierarchy, bool visibleOnly);
    // The active current content of the hierarchy's visible scene.
    static std::shared_ptr<CZoomContent> GetOpenedZoomContentOf(const std::shared_ptr<CHierarchy>& hierarchy);
    // The field definition of "Zoom Templates", which zoom contents offer as
    // their template choice (empty before registration).
    static std::shared_ptr<CClassField> GetZoomTemplatesField();

    // --- Operations added by the class, in their order ---
    // Places the content in a frame instance and plays the frame's show
    // scenario; addToHud: the content was opened from an object on the HUD.
    virtual void ShowZoomContent(const std::shared_ptr<CZoomContent>& content, bool addToHud);
    // Plays the hide scenario of the open content (refused while a show or
    // hide runs).
    virtual void HideZoomContent(const std::shared_ptr<CZoomContent>& content);
    // Reflected "AfterShow" / "AfterHide": the end of the show or hide
    // scenario (the sender is the scenario) or of a show or hide without one
    // (the sender is the content).
    virtual void AfterShow(const SEventCallInfo& info);
    virtual void AfterHide(const SEventCallInfo& info);
    // Returns the contents that are not kept on the HUD to their content
    // nodes (a map switch).
    virtual void RemoveZoomContents();
    // The object "Zooms cache node" refers to.
    virtual std::shared_ptr<CHierarchyObject> GetZoomsCacheNode();

    // Closes the open zoom; answers whether one was open.
    bool CloseOpenedZoom(bool keep);
    // A show or hide scenario still running runs to its end now (the
    // project's map switch, before the contents leave).
    void FinishTransition();
    std::shared_ptr<CZoomContent> GetCurrentContent() const { return m_CurrentContent; }
    bool IsBusyShowing() const { return m_Busy; }
    int32_t GetFrameCounter() const { return m_FrameCounter; }
    const std::vector<std::shared_ptr<CZoomBackground>>& GetZoomBackgrounds() const { return m_ZoomBackgrounds; }
    const std::vector<int32_t>& GetBlurLevels() const { return m_BlurLevels; }
    // Reflected "OnWindowChanged": forgets the saved camera rectangle, so
    // the last close unzooms instead of restoring it.
    void OnWindowChanged(const vec2i& size);

    // --- The conversions of old layouts (ZoomSceneMigration.cpp) ---
    // A template node with frame widgets becomes one template frame and
    // descriptor per kind of zoom.
    void BuildZoomTemplates();
    // A scene of the old zoom system gets the node layout.
    void MigrateToNewZoomScene();
    // The objects of the class that the trigger's connections target.
    void CollectTriggerTargets(std::vector<std::shared_ptr<CHierarchyObject>>& out, const std::string& trigger,
                               const CTypeInfo* type);
    // Hidden, without input, the scene's pivot, size and absolute position.
    void PrepareMigratedNode(const std::shared_ptr<CWidget>& widget);

    // --- The blur (ZoomSceneBlur.cpp) ---
    void PushBlurLevel(int32_t level);
    void PopBlurLevel();
    bool CreateBlurRenderSequence(int32_t level, bool enabled, bool replace, bool compose);

    // --- The scenario keys (ZoomSceneKeys.cpp) ---
    void PrepareScenarioKeysOnShow(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame);
    void PrepareScenarioKeysOnHide(const SZoomShowParams& params, const std::shared_ptr<CZoomFrame>& frame);
    // The scale that makes the content the size of the object it was opened
    // from; (0, 0) without such a size or for a content of zero size.
    static vec2 ComputeSourceScale(const std::shared_ptr<CZoomContent>& content, const SZoomShowParams& params);

    // A zoom is open and idle, and the running fast-forward closes zooms.
    bool MustCloseZoom();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void EnterLocation() override;
    void Uninitialize() override;
    void OnLoad() override;
    // Logs the old call and hides the current content.
    void Hide() override;
    // Left and touch clicks, and none while an item is held.
    void MouseClick(int32_t kind, const vec2& position) override;

    // --- Fields ---
    reference_ptr<CZoomContentNode> m_ZoomContentNodeTemplate;    // "ZoomContentNode template"
    reference_ptr<CHierarchyObject> m_ZoomsCacheNode;             // "Zooms cache node"
    reference_ptr<CHierarchyObject2D> m_ContentDisplayNode;       // "Content Display Node"
    reference_ptr<CHierarchyObject> m_ContentBackgroundNode;      // "Content Background Node"
    reference_ptr<CHierarchyObject> m_PopUpParticleNode;          // "PopUp Particle Node"
    float m_MinTop = 250.0f;                                      // "Margin" / "Min top"
    float m_MaxBottom = 518.0f;                                   // "Margin" / "Max bottom"
    float m_MinLeft = 250.0f;                                     // "Margin" / "Min left"
    float m_MaxRight = 774.0f;                                    // "Margin" / "Max right"
    reference_ptr<CWidget> m_Frame;                               // "Frame"
    reference_ptr<CWidget> m_MiniHOFrame;                         // "MiniHOFrame"
    reference_ptr<CWidget> m_MiniZoomFrame;                       // "MiniZoomFrame"
    bool m_HideAllOnLeave = false;                                // "HideAllOnLeave"
    float m_DefaultPopUpRotation = 0.5f;                          // "Default PopUp Rotation"
    bool m_UseDefaultPopUpRotation = true;                        // "Use Default PopUp Rotation"
    bool m_WasVisible = false;                                    // "Was Visible"
    bool m_AllowCustomSizeZooms = false;                          // "Allow Custom Size Zooms"
    vec2 m_DefaultZoomSize{640.0f, 480.0f};                       // "Default Zoom Size"
    bool m_LocationZoomingEnabled = true;                         // "Location Zooming" / "Enabled"
    float m_MaxZoomPercentage = 130.0f;                           // "Location Zooming" / "Max Zoom Percentage"
    float m_MinZoomPercentage = 115.0f;                           // "Location Zooming" / "Min Zoom Percentage"
    float m_AnimationTime = 0.5f;                                 // "Location Zooming" / "Animation Time"
    bool m_AllowDeformation = false;                              // "Location Zooming" / "Allow Deformation"
    bool m_UseBlurEffect = false;                                 // "Zoom Blur" / "Use Blur Effect"
    int32_t m_TextureX = 256;                                     // "Zoom Blur" / "Texture X"
    int32_t m_TextureY = 256;                                     // "Zoom Blur" / "Texture Y"
    int32_t m_Samples = 7;                                        // "Zoom Blur" / "Samples"
    float m_Sigma = 1.6f;                                         // "Zoom Blur" / "Sigma"
    float m_PixelPerSample = 1.0f;                                // "Zoom Blur" / "Pixel Per Sample"
    float m_KernelRadiusMultiplier = 1.1f;                        // "Zoom Blur" / "Kernel Radius Multiplier"
    reference_ptr<CBaseScene2D> m_ZoomsScene2D;                   // "Zoom Blur" / "Zooms Scene2D"
    uint16_t m_AllowedRenderChannels = 0xFF;                      // "Zoom Blur" / "Allowed Render Channels"
    std::vector<reference_ptr<CZoomContent>> m_OnHudZoomsVector;  // "OnHudZoomsVector"
    bool m_ZoomSceneMigratedFlag = false;                         // "ZoomSceneMigratedFlag"

private:
    // The curve of the location camera's moves.
    static constexpr int32_t kCameraMoveCurve = 1;

    static void DeclareBlurFields(FieldTable<CZoomScene>& fields);
    // Sets a bool property by name, so that the object hears the change as
    // from an edit; nothing for a missing object or property.
    static void SetFlagProperty(CRttiClass* object, const char* name, bool value);
    // Show steps (ZoomSceneShow.cpp).
    bool AddZoomContentToScene(const std::shared_ptr<CZoomContent>& content, bool addToHud);
    // A copy of the template under its display node, or the template itself
    // moved there (its parent kept for the way back); empty when the copy
    // fails.
    std::shared_ptr<CZoomFrame> MakeFrameInstance(const std::shared_ptr<CZoomFrame>& zoomTemplate);
    void ShowFirstZoom(const SZoomShowParams& params);
    static void HideSource(const SZoomShowParams& params);
    // Hide steps (ZoomSceneHide.cpp).
    void HideLastZoom();
    // The hint system's running effects stop (the participants' hook).
    void StopHintEffects();
    // A copy is destroyed, a template used directly goes back to its parent.
    void ReleaseFrameInstance(const std::shared_ptr<CZoomFrame>& frame);
    // The end of the top zoom's hide: the zoom waiting in the background
    // node comes on top, or the scene closes when none waits.
    void BringWaitingZoomBack();
    // The content and frame an "AfterShow"/"AfterHide" sender stands for.
    static bool ResolveSender(const SEventCallInfo& info, std::shared_ptr<CZoomContent>& content,
                              std::shared_ptr<CZoomFrame>& frame);
    void RemoveFromHudZooms(const std::shared_ptr<CZoomContent>& content);
    bool IsHudZoom(const std::shared_ptr<CZoomContent>& content) const;

    std::shared_ptr<CZoomContent> m_CurrentContent;
    bool m_FirstZoomShown = false;
    bool m_Busy = false;
    std::vector<std::shared_ptr<CZoomBackground>> m_ZoomBackgrounds;
    std::weak_ptr<CBaseScene2D> m_MainScene;
    std::weak_ptr<CBaseScene2D> m_TopScene;
    std::vector<int32_t> m_BlurLevels;
    std::weak_ptr<CBaseScene2D> m_ZoomedLocationScene;
    float m_SavedCameraRect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t m_FrameCounter = 0;
    // Whether the zoom that closed was the top one (the end of its hide
    // brings a waiting zoom back).
    bool m_TopZoomClosed = false;
};

}  // namespace zk

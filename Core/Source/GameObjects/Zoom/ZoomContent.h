#pragma once
// CZoomContent: the part of a location the player opens as a close-up: a
// subtree of logic objects authored somewhere in a map hierarchy and shown,
// when opened, in a template frame of the map's zoom scene. The content
// decides whether it may be shown, which template and zoom scene it uses,
// where it comes from and goes to, fires the designer's events, plays its
// sounds, counts down "Expired Counter" (at 0 it closes for good), and moves
// between its authored place and the zoom scene. While its assume-open flag
// is set it reports itself visible, enabled and taking input, so conditions
// and the hint search judge the objects of a closed zoom as if it were open.
//
// Files: ZoomContent.cpp (fields, expiry, notifications, graphics, close
// button search), ZoomContentShow.cpp (showing, hiding, the zoom scene and
// template, the old frame-type conversion, the cache node).

#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomShowParams.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CZoomFrame;
class CZoomScene;
class CZoomTemplateDescriptor;

class CZoomContent : public CLogicObject {
    ZK_RTTI_CLASS(CZoomContent)

public:
    // Flag word bit "Shown": set by the first show, kept.
    static constexpr uint32_t kShownBit = 0x100000;

    CZoomContent() noexcept;

    // --- Operations added by the class, in their order ---
    // The content's logic objects hear the show; an active hidden-object
    // inventory refreshes itself.
    virtual void NotifyShown();
    // An active hidden-object inventory hears that the zoom starts to close.
    virtual void NotifyHiding();
    virtual void NotifyHidden();
    // A content of another hierarchy moves under the scene's cache node,
    // remembering where it came from in "Content Node".
    virtual void AddToZoomScene(const std::shared_ptr<CZoomScene>& scene);
    // Back under "Content Node", which is then cleared.
    virtual void ReturnToContentNode();
    virtual void PlayCloseSound();
    virtual bool IsExpired() { return m_ExpiredCounter == 0; }
    // Reflected "DecExpiredCounter": a positive counter goes down by one; at
    // 0 the content hides and fires "OnExpired" (actions, then trigger).
    virtual void DecExpiredCounter();
    // The hint search's form: at exactly 1, "OnExpired" fires and the
    // counter stays.
    virtual void FakeDecExpiredCounter();
    // Ends a counting content at once.
    virtual void Expire();
    // The nearest ancestor whose class is exactly CZoomScene.
    virtual std::shared_ptr<CZoomScene> GetZoomScene();
    // The close button of the frame that shows the content.
    virtual std::shared_ptr<CWidget> GetCloseButton();

    // Shows the content, opened from the source (empty: none).
    void Show(const std::shared_ptr<CHierarchyObject>& source);
    // The template frame: "Content template"'s target, after converting an
    // old "Content frame type" when no template is set.
    std::shared_ptr<CZoomFrame> GetConnectedTemplate();
    // The close button below the root: the visible one of several, else the
    // image buttons or buttons of older frames.
    static std::shared_ptr<CWidget> SearchCloseButton(const std::shared_ptr<CHierarchyObject>& root);
    // The content and its logic objects hear OnZoomShowed or OnZoomClosed;
    // true when one did.
    bool NotifyChildren(bool shown);
    // A hidden-object instance lies below the content.
    bool ContainsHOInstance();

    bool IsShown() const { return (m_BoolFields & kShownBit) != 0; }
    int32_t GetExpiredCounter() const { return m_ExpiredCounter; }
    bool IsHOZoom() const { return m_HOZoom; }
    void SetHOZoom(bool hoZoom) { m_HOZoom = hoZoom; }
    bool IsAssumedOpen() const { return m_AssumeOpen; }
    void SetAssumedOpen(bool open) { m_AssumeOpen = open; }
    const SZoomShowParams& GetShowParams() const { return m_ShowParams; }
    // The frame instance the zoom scene shows the content in.
    std::shared_ptr<CZoomFrame> GetZoomFrame() const { return m_ZoomFrame; }
    void SetZoomFrame(const std::shared_ptr<CZoomFrame>& frame) { m_ZoomFrame = frame; }
    const std::string& GetOpenSoundName() const { return m_OpenSound; }

    // --- Inherited operations ---
    using CLogicObject::Show;
    bool IsActive() override { return IsVisible(); }
    bool IsVisible() override;
    bool IsEnabled() override;
    bool IsInputEnabled() override;
    bool IsOpenedZoom() override;
    void Show() override;
    void Hide() override;
    void OnVisibilityChange() override;
    void LoadResources() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // The gamepad declaration: "AfterShow" switches the gamepad controller
    // on, "OnHiding" off, in context mode 1.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    CZoomContent* AsZoomContent() override { return this; }

    // --- Fields ---
    reference_ptr<CHierarchyObject> m_ContentNode;             // "Content Node"
    int32_t m_ExpiredCounter = -1;                             // "Expired Counter"
    vec2 m_PositionOffset{0.0f, 0.0f};                         // "Position Offset"
    reference_ptr<CZoomTemplateDescriptor> m_ContentTemplate;  // "Content template"
    int32_t m_ContentFrameType =
        static_cast<int32_t>(EZoomContentFrameType::None);  // "Content frame" / "Content frame type"
    bool m_HOZoom = false;                                  // "HO zoom"

protected:
    // The pop-up's images load only while it is shown.
    bool m_GraphicsFollowVisibility = false;
    std::string m_OpenSound = "Zoom_in";
    std::string m_CloseSound = "Zoom_out";

private:
    // "Content template" from the old "Content frame type".
    void ConvertFrameType();
    // Show's steps: the zoom scene to show in (source: the opening widget),
    // the position lines of the log, the positions into the scene's frame.
    std::shared_ptr<CZoomScene> FindShowScene(const std::shared_ptr<CWidget>& source);
    void LogShowPositions();
    void ConvertShowPositions(CZoomScene& scene);
    // Tells the project's participants that the zoom changed (closing: it
    // starts to close).
    void NotifyZoomChanged(bool closing);

    bool m_AssumeOpen = false;
    SZoomShowParams m_ShowParams;
    std::shared_ptr<CZoomFrame> m_ZoomFrame;
};

}  // namespace zk

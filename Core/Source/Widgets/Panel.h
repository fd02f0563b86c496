#pragma once
// CPanel: a widget that shows one image, possibly a stop-motion one. It
// forwards texture, blending, colour, size, visibility and animation control
// to its image drawable, fires the animation events, starts on location entry
// when asked, and keeps a small saved state so that a running or paused
// animation comes back after a game is loaded.
//
// Files: Panel.cpp (class definition, fields, image building, geometry and
// the editor check), PanelAnimation.cpp (play, stop, frames, the update's
// notifications, busy and fast-forward), PanelSavedState.cpp (the saved
// animation state word).

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

// A texture rectangle in texture coordinates.
struct SUVRect {
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

class CPanel : public CWidget {
    ZK_RTTI_CLASS(CPanel)

public:
    // Bits of the flag word (the widget's are below 0x40).
    static constexpr uint32_t kAutostartOnceBit = 0x40;
    static constexpr uint32_t kLoopedBit = 0x80;
    static constexpr uint32_t kAutostartBit = 0x100;

    // The saved state word: the newer form (bit 31 set) and its flags.
    static constexpr uint32_t kStateNewForm = 0x80000000;
    static constexpr uint32_t kStatePlaying = 0x40000000;
    static constexpr uint32_t kStatePaused = 0x20000000;
    static constexpr uint32_t kStateLooped = 0x10000000;
    // The custom-data chunk that holds the word.
    static constexpr uint32_t kStateChunk = 1;

    // noexcept: the reflected factories create panels with a plain new.
    CPanel() noexcept { m_BoolFields |= kAutostartOnceBit; }
    ~CPanel() override;

    // --- Operations added by the class, in their order ---
    // A differing name is stored and its change reported; the change
    // handler reloads the image.
    virtual void SetTextureName(const std::string& name);
    // Starts the animation from frame 0 (with "Looped") unless it plays.
    virtual void Play();
    virtual void Stop();
    virtual void Pause();
    virtual void Resume();
    virtual bool IsPlaying();
    // A differing value changes the bit and reports it; the image follows.
    virtual void SetLooped(bool looped);
    virtual void SetCurrentFrame(int frame);
    // The frame at the time; false past the last frame or without image.
    virtual bool SetCurrentTime(float seconds);
    virtual int GetFrameCount();
    virtual void OnFrameChanged() {}
    // Height, then width, from the image's texture.
    virtual void FitToFrame();
    virtual bool IsPaused();
    // Seconds into the animation; its whole duration once it stopped on
    // the last frame.
    virtual float GetAnimationProgress();
    // Below 0.001 s (or not a number) the duration stays, with an error line.
    virtual void SetAnimationDuration(float seconds);
    // The image's time at its frame count times "Duration Ratio".
    virtual float GetAnimationDuration();
    virtual void SetKeepAnimation(bool keep) { m_KeepAnimation = keep; }
    // OnAnimationFinishing, then "OnEnd", "OnStop", then the "OnEnd" actions.
    virtual void OnAnimationEnd();
    virtual void OnAnimationStart() {}
    virtual void OnAnimationFinishing() {}
    virtual void OnAnimationLoop() {}
    virtual SUVRect GetUVRect() const { return SUVRect{}; }
    // Clamped at the edges of the rectangle.
    virtual bool IsTextureTiled() const { return false; }
    // Run by the tool that creates objects: a plain panel takes no input.
    virtual void ApplyCreationDefaults();
    // The image takes the panel's width and height.
    virtual void ApplyImageSize();
    // What the simulated firing of actions calls in place of Play; the
    // panel has nothing to simulate.
    virtual void FakePlay() {}

    // --- Fields and the image ---
    const std::string& GetTextureName() const { return m_TextureName; }
    uint32_t GetAlphaMode() const { return m_AlphaBlendMode; }
    // A differing mode is stored and its change reported.
    void SetAlphaMode(uint32_t mode);
    uint32_t GetPreviewFrame() const { return m_PreviewFrame; }
    float GetDurationRatio() const { return m_DurationRatio; }
    bool IsKeepAnimation() const { return m_KeepAnimation; }
    bool IsLooped() const { return (m_BoolFields & kLoopedBit) != 0; }
    bool IsAutostart() const { return (m_BoolFields & kAutostartBit) != 0; }
    bool IsAutostartOnce() const { return (m_BoolFields & kAutostartOnceBit) != 0; }
    uint32_t GetSavedAnimationState() const { return m_SavedAnimationState; }
    // The drawable; exists while "Texture Name" names something.
    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }
    // (Re)builds the image from the fields and applies the saved state; an
    // empty name keeps an existing image.
    void RefreshImage();
    // The file the texture name stands for (a movie descriptor's movie),
    // else the name as written.
    std::string ResolveTextureName() const;
    // The size follows the texture's aspect; nothing without image or while
    // the texture has no size.
    void SetHeightKeepingAspect(float height);
    void SetWidthKeepingAspect(float width);

    // --- Animation notifications and state ---
    // OnAnimationStart, "OnStart", then the "OnPlay" actions.
    void NotifyAnimationStarted();
    // OnAnimationLoop, "OnLoop", then the "OnLoop" actions.
    void NotifyAnimationLooped();
    // Whether the animation holds up whoever waits for the panel.
    bool IsAnimationBlocking();
    // The state word of the image as it stands (0 when there is nothing to
    // keep: no image, or frame 0 neither playing, paused nor looped).
    uint32_t GetAnimationStateWord() const;

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    bool Validate(const HierarchyObjectPtr& object) override;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) override;
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) override;
    bool HasCustomData(bool binary) override;
    void EnterLocation() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The highlighter draws its own copy of the texture: the image hides
    // while it runs and shows again (as the panel's visibility says) after.
    void StartHighlighter(bool transform) override;
    void HighlighterEnded() override;

    using CWidget::LoadCustomData;
    using CWidget::SaveCustomData;
    using CWidget::StartHighlighter;

    // The registered fields (empty before registration).
    static std::shared_ptr<CClassField> GetTextureNameField();
    static std::shared_ptr<CClassField> GetAlphaBlendModeField();
    static std::shared_ptr<CClassField> GetLoopedField();
    static std::shared_ptr<CClassField> GetAutostartField();

private:
    // The animation's events and functions (PanelAnimation.cpp).
    static void DeclareAnimationBindings(const ClassTypeInfoPtr& type);
    // Creates the image when missing; false when no drawable can be made.
    bool EnsureImage();
    // The frame and flags of the saved word, applied to the image.
    void ApplySavedAnimationState();
    // The texture name changed: the image follows, or goes with an empty name.
    void OnTextureNameChanged();
    // The editor check's two reports.
    void ReportNonIntegerValues();
    void ReportSizeDifference();

    std::string m_TextureName;             // "Texture Name"
    uint32_t m_AlphaBlendMode = 0;         // "Alpha Blend Mode"
    uint32_t m_PreviewFrame = 0;           // "Preview Frame"
    uint32_t m_SavedAnimationState = 0;    // read from a saved game
    std::shared_ptr<IGfxImage2D> m_Image;  // the drawable
    float m_DurationRatio = 1.0f;          // "Duration Ratio"
    bool m_KeepAnimation = false;
};

}  // namespace zk

#pragma once
// CSplashScreen: the start-up logos. A full-size background panel, tinted
// per logo, and a logo panel that fades in, holds and fades out, logo after
// logo, as the "splashscreen" array of "game.json" lists them. A click skips
// a skippable logo; after the last one the "OnEnd" actions fire.
//
// CSoundScreen (SoundScreen.h) is the other start-up screen of this family.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CPanel;

// One logo of the "splashscreen" array; a key missing or empty in the file
// keeps its default.
struct SSplashScreenEntry {
    float FadeInTime = 0.5f;                        // "in"
    float FadeOutTime = 0.5f;                       // "out"
    float HoldTime = 1.0f;                          // "hold"
    color BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};  // "background"
    bool IsSkippable = true;                        // "skippable"
    std::string ScalingMode;                        // "scaling": "texture_size", "fill_height" or other
    std::string ImageName;                          // "image"
};

class CSplashScreen : public CWidget {
    ZK_RTTI_CLASS(CSplashScreen)

public:
    // The index while the screen waits its first frames after entering.
    static constexpr int kEnterIndex = -3;

    CSplashScreen() noexcept = default;
    ~CSplashScreen() override;

    // Appends the entries of "splashscreen" from the JSON store (after
    // dropping those of an earlier load).
    void ParseSplashScreens();
    // Bound methods, connected to the logo's fade events.
    void OnSplashFadeInFinished();
    void OnSplashFadeOutFinished();

    void EnterLocation() override;
    void OnLoad() override;
    void Update(float timeStep) override;
    void MouseClick(int32_t kind, const vec2& position) override;

    const std::vector<SSplashScreenEntry>& GetSplashes() const { return m_Splashes; }
    int GetCurrent() const { return m_Current; }
    bool IsHolding() const { return m_Holding; }
    float GetHoldLeft() const { return m_HoldLeft; }
    std::shared_ptr<CPanel> GetBackground() const { return m_Background.lock(); }
    std::shared_ptr<CPanel> GetLogo() const { return m_Logo.lock(); }

private:
    void ShowCurrent();
    void StartFadeOut();
    void SizeLogo(CPanel& logo, const SSplashScreenEntry& entry);
    // A child panel of the name, made for the screen's whole size.
    std::shared_ptr<CPanel> MakePanel(const char* name);

    std::vector<SSplashScreenEntry> m_Splashes;
    int m_Current = kEnterIndex;
    bool m_Holding = false;
    float m_HoldLeft = 0.0f;
    std::string m_BackgroundTexture;  // "Background texture"
    std::weak_ptr<CPanel> m_Background;
    std::weak_ptr<CPanel> m_Logo;
};

// The logo's scale for a window of client size (width, height) and the
// native resolution: a window wider than the native aspect squeezes the
// logo horizontally by (height * nativeWidth / nativeHeight) / width; a
// window without area keeps (1, 1).
vec2 SplashLogoScale(float width, float height, float nativeWidth, float nativeHeight);

}  // namespace zk

// CSplashScreen: reading the logos from "game.json" and playing them.

#include "Core/Source/Objects/SplashScreen.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CSplashScreen, CWidget, 0)

namespace {

const char* const kSplashArrayKey = "splashscreen";
const char* const kSplashFadeInMethod = "OnSplashFadeInFinished";
const char* const kSplashFadeOutMethod = "OnSplashFadeOutFinished";
const char* const kSplashFadeInTrigger = "OnFadeInFinished";
const char* const kSplashFadeOutTrigger = "OnFadeOutFinished";
// The logo's blend mode: standard alpha blending.
constexpr uint32_t kSplashLogoAlphaMode = 1;

// A time from the file; a text that reads as no finite number keeps the
// default, so no fade or hold ever runs on NaN.
void ReadSplashTime(const std::string& text, float& out) {
    if (text.empty()) return;
    const float value = StringToFloat(text);
    if (std::isfinite(value)) out = value;
}

SSplashScreenEntry ReadSplashEntry(IJSONManager& json, int index) {
    SSplashScreenEntry entry;
    auto item = [&json, index](const char* key) -> const std::string& {
        return json.GetArrayItem(kSplashArrayKey, index, key);
    };
    ReadSplashTime(item("in"), entry.FadeInTime);
    ReadSplashTime(item("out"), entry.FadeOutTime);
    ReadSplashTime(item("hold"), entry.HoldTime);
    if (const std::string& text = item("background"); !text.empty()) entry.BackgroundColor = StringToColor(text);
    if (const std::string& text = item("skippable"); !text.empty()) entry.IsSkippable = StringToBool(text);
    if (const std::string& text = item("scaling"); !text.empty()) entry.ScalingMode = text;
    if (const std::string& text = item("image"); !text.empty()) entry.ImageName = text;
    return entry;
}

// The client size of the host window the game runs in; (0, 0) without one.
vec2 SplashClientSize() {
    IHost* host = GetHost();
    if (IMorl* root = host ? nullptr : GetEngineRoot()) host = root->GetHost();
    if (!host) return vec2{0.0f, 0.0f};
    return vec2{static_cast<float>(host->GetClientWidth()), static_cast<float>(host->GetClientHeight())};
}

}  // namespace

vec2 SplashLogoScale(float width, float height, float nativeWidth, float nativeHeight) {
    if (!(width > 0.0f) || !(height > 0.0f) || !(nativeHeight > 0.0f)) return vec2{1.0f, 1.0f};
    const float nativeAspect = nativeWidth / nativeHeight;
    if (width / height > nativeAspect) return vec2{height * nativeAspect / width, 1.0f};
    return vec2{1.0f, 1.0f};
}

bool CSplashScreen::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSplashScreen;
    FieldTable<C> fields(type);
    fields.Field("Background texture", &C::m_BackgroundTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("White texture name should be set");
    fields.Category("Events");
    fields.Plain("Events", "OnEnd", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, kSplashFadeInMethod, &C::OnSplashFadeInFinished);
    DeclareFunction(type, kSplashFadeOutMethod, &C::OnSplashFadeOutFinished);
    return true;
}

CSplashScreen::~CSplashScreen() = default;

void CSplashScreen::ParseSplashScreens() {
    std::shared_ptr<IJSONManager> json = GetJSONManager();
    const int count = json ? json->GetArraySize(kSplashArrayKey) : 0;
    LogMessage(__FILE__, __LINE__, "zk::CSplashScreen::ParseSplashScreens", 0,
               "Found %d splashscreens in game.json configuration file.", count);
    // A second load reads the same list again: the logos must not play twice.
    m_Splashes.clear();
    for (int i = 0; i < count; ++i) {
        if (!json->IsArrayItemObject(kSplashArrayKey, i))
            LogWarning(__FILE__, __LINE__, "zk::CSplashScreen::ParseSplashScreens", 0,
                       "Splash screen %d of game.json is not an object; it shows with the default values.", i);
        m_Splashes.push_back(ReadSplashEntry(*json, i));
    }
}

void CSplashScreen::OnLoad() {
    CWidget::OnLoad();
    ParseSplashScreens();
}

std::shared_ptr<CPanel> CSplashScreen::MakePanel(const char* name) {
    CHierarchyObject* made = CHierarchyObject::From(CreateChild("CPanel", name));
    std::shared_ptr<CPanel> panel = made ? rtti_pointer_cast<CPanel>(made->GetSelf()) : nullptr;
    if (!panel) return nullptr;
    panel->SetPivotInCenter(true);
    panel->SetWidth(GetWidth());
    panel->SetHeight(GetHeight());
    panel->SetPosition(vec2{0.0f, 0.0f});
    panel->SetNoInput(true);
    return panel;
}

void CSplashScreen::EnterLocation() {
    CWidget::EnterLocation();
    m_Current = kEnterIndex;
    if (m_Background.expired()) {
        std::shared_ptr<CPanel> background = MakePanel("background");
        m_Background = background;
        if (background) {
            background->SetTextureName(m_BackgroundTexture);
            background->SetColor(m_Splashes.empty() ? color{0.0f, 0.0f, 0.0f, 1.0f}
                                                    : m_Splashes.front().BackgroundColor);
            background->SetForceColor(true);
        }
    }
    if (m_Logo.expired()) {
        std::shared_ptr<CPanel> logo = MakePanel("logo");
        m_Logo = logo;
        if (logo) {
            logo->SetAlpha(0.0f);
            logo->SetAlphaMode(kSplashLogoAlphaMode);
        }
    }
}

void CSplashScreen::Update(float timeStep) {
    CWidget::Update(timeStep);
    // Held: a fade handler may end the screen (and its hierarchy) mid-call.
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (m_Current < 0) {
        if (++m_Current == 0) ShowCurrent();
        return;
    }
    if (!m_Holding) return;
    m_HoldLeft -= timeStep;
    if (m_HoldLeft > 0.0f) return;
    m_Holding = false;
    StartFadeOut();
}

void CSplashScreen::SizeLogo(CPanel& logo, const SSplashScreenEntry& entry) {
    const bool texture = entry.ScalingMode == "texture_size";
    const bool fill = entry.ScalingMode == "fill_height";
    if (texture) {
        logo.FitToFrame();
    } else if (fill) {
        logo.SetHeightKeepingAspect(GetHeight());
    } else {
        logo.SetWidth(GetWidth());
        logo.SetHeight(GetHeight());
    }
    logo.SetPosition(vec2{0.0f, 0.0f});
    vec2 scale{1.0f, 1.0f};
    if (texture || fill) {
        const float* native = GetProjectNativeResolution();
        const vec2 client = SplashClientSize();
        scale = SplashLogoScale(client.x, client.y, native[0], native[1]);
    }
    logo.SetScale(scale);
}

void CSplashScreen::ShowCurrent() {
    m_Holding = false;
    std::shared_ptr<CPanel> logo = m_Logo.lock();
    std::shared_ptr<CPanel> background = m_Background.lock();
    if (m_Current < 0 || m_Current >= static_cast<int>(m_Splashes.size()) || !logo || !background ||
        !FindOwningProjectRoot(*this)) {
        FireActions("OnEnd");
        return;
    }
    const SSplashScreenEntry& entry = m_Splashes[m_Current];
    background->SetColor(entry.BackgroundColor);
    logo->SetTextureName(entry.ImageName);
    SizeLogo(*logo, entry);
    logo->SetAlpha(0.0f);
    if (entry.FadeInTime <= 0.0f) {
        OnSplashFadeInFinished();
        return;
    }
    logo->FadeIn(entry.FadeInTime);
    logo->ConnectUniqueTriggerTo(kSplashFadeInTrigger, GetSelf(), kSplashFadeInMethod);
}

void CSplashScreen::OnSplashFadeInFinished() {
    m_Holding = true;
    if (m_Current >= 0 && m_Current < static_cast<int>(m_Splashes.size())) m_HoldLeft = m_Splashes[m_Current].HoldTime;
}

void CSplashScreen::StartFadeOut() {
    std::shared_ptr<CPanel> logo = m_Logo.lock();
    if (!logo) {
        FireActions("OnEnd");
        return;
    }
    const float seconds =
        m_Current >= 0 && m_Current < static_cast<int>(m_Splashes.size()) ? m_Splashes[m_Current].FadeOutTime : 0.0f;
    logo->FadeOut(seconds);
    logo->ConnectUniqueTriggerTo(kSplashFadeOutTrigger, GetSelf(), kSplashFadeOutMethod);
}

void CSplashScreen::OnSplashFadeOutFinished() {
    ++m_Current;
    ShowCurrent();
}

void CSplashScreen::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (m_Current < 0 || m_Current >= static_cast<int>(m_Splashes.size()) || !m_Splashes[m_Current].IsSkippable) return;
    std::shared_ptr<CRttiClass> self = GetSelf();
    m_Holding = false;
    std::shared_ptr<CPanel> logo = m_Logo.lock();
    if (!logo) {
        FireActions("OnEnd");
        return;
    }
    logo->DisconnectTrigger(kSplashFadeInTrigger, self, kSplashFadeInMethod);
    logo->DisconnectTrigger(kSplashFadeOutTrigger, self, kSplashFadeOutMethod);
    logo->FastForward();
    ++m_Current;
    ShowCurrent();
}

}  // namespace zk

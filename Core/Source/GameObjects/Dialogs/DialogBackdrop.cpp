// The dialog's dress: the screen backdrop (tinted, or the blurred screen),
// the full-screen mark that spares the renderer what lies behind, the exit
// widget with its sounds, the OK/Cancel swap and the gamepad set-up hook.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {

CDialog::GamepadSetup g_GamepadSetup = nullptr;

// The plain white texture the backdrop's colour tints.
const char kBackdropTexture[] = "_whiteTex.png";

void PlayNamedSound(CHierarchyObject& object, const std::string& name) {
    if (name.empty()) return;
    IMorl* root = object.GetCore();
    std::shared_ptr<CSoundManager> sounds = root ? root->GetSoundManager() : CSoundManager::GetInstance();
    if (sounds) sounds->PlaySoundByName(name, false, true);
}

// A visible full-screen dialog that is not fading marks its number: the
// renderer draws nothing that sorts below.
void MarkFullScreen(CDialog& dialog, IGfxRenderer& renderer, int32_t order) {
    if (dialog.m_TreatAsFullScreenDialog && dialog.IsVisible() && !dialog.IsFading())
        renderer.AdvanceOrderWatermark(dialog.GetRenderLayer(), static_cast<uint32_t>(order));
}

// The backdrop takes the dialog's number, so it sorts with the dialog,
// below the dialog's own drawables.
void OrderBackdrop(CDialog& dialog, int32_t order) {
    if (const std::shared_ptr<IGfxImage2D>& image = dialog.GetScreenBackgroundImage())
        image->SetOrder(static_cast<uint32_t>(order));
}

color Modulate(const color& a, const color& b) { return color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::shared_ptr<CBlurGenerator> LockBlurGenerator(const reference_ptr<CHierarchyObject>& reference) {
    return rtti_pointer_cast<CBlurGenerator>(reference.lock());
}

}  // namespace

void CDialog::SetGamepadSetup(GamepadSetup setup) { g_GamepadSetup = setup; }

void CDialog::SetupGamepadInput() {
    if (g_GamepadSetup) g_GamepadSetup(*this);
}

void CDialog::RefreshScreenBackground() {
    if (!m_ScreenBackground) {
        if (m_ScreenBackgroundImage) RemoveGfx(m_ScreenBackgroundImage);
        m_ScreenBackgroundImage.reset();
        return;
    }
    if (!m_ScreenBackgroundImage) {
        std::shared_ptr<IGfxImage2D> image = AddImage2D();
        if (!image) return;
        image->SetAlphaMode(kAlphaBlended);
        image->SetTextureName(kBackdropTexture);
        image->SetVisible(false);
        // Screen space, wherever the dialog itself stands.
        image->SetAbsoluteTransform(matrix4{});
        m_ScreenBackgroundImage = image;
    }
    const std::pair<int, int> screen = GetProjectScreenSize();
    m_ScreenBackgroundImage->SetSize(static_cast<float>(screen.first), static_cast<float>(screen.second));
    m_ScreenBackgroundImage->SetColor(m_ScreenBackgroundColor);
}

void CDialog::CoverOtherBackdrops() {
    if (!m_ScreenBackgroundImage) return;
    const std::pair<int, int> screen = GetProjectScreenSize();
    m_ScreenBackgroundImage->SetSize(static_cast<float>(screen.first), static_cast<float>(screen.second));
    m_ScreenBackgroundImage->SetVisible(true);
    std::shared_ptr<CDialog> covered;
    std::vector<std::shared_ptr<CDialog>> dialogs;
    CollectInHierarchy(dialogs);
    for (const std::shared_ptr<CDialog>& other : dialogs) {
        if (!other || other.get() == this) continue;
        const std::shared_ptr<IGfxImage2D>& image = other->m_ScreenBackgroundImage;
        if (!image || !image->IsVisible()) continue;
        covered = other;
        image->SetVisible(false);
    }
    // The show cleared what a closed dialog covered before; a dialog still
    // open keeps what its first show covered.
    if (covered) m_CoveredDialog = covered;
}

void CDialog::OnDialogOpenStart() {
    FireActions("OnDialogOpenStart");
    std::shared_ptr<CBlurGenerator> generator = LockBlurGenerator(m_BlurGenerator);
    if (!generator) return;
    generator->GenerateBlur();
    if (m_ScreenBackgroundImage) m_ScreenBackgroundImage->SetTextureName(generator->GetRenderTextureName());
}

void CDialog::OnDialogClosed() {
    FireActions("OnDialogClosed");
    std::shared_ptr<CBlurGenerator> generator = LockBlurGenerator(m_BlurGenerator);
    if (!generator) return;
    if (m_ScreenBackgroundImage) m_ScreenBackgroundImage->SetTextureName("");
    generator->RemoveBlurSequence();
}

void CDialog::OnLoad() {
    CPanel::OnLoad();
    RefreshScreenBackground();
    if (IsInToolHierarchy()) return;
    ConnectDialogButton(GetExitWidget(), GetSelf(), "OnExitClick");
    SetupGamepadInput();
}

void CDialog::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Screen Background" || name == "Screen Background Color") RefreshScreenBackground();
}

int32_t CDialog::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t) {
    triggers.emplace_back(0, "OnOpen");
    triggers.emplace_back(1, "OnDialogHide");
    triggers.emplace_back(1, "OnCancel");
    return 3;
}

void CDialog::RefreshGfx(bool force) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) {
        CPanel::RefreshGfx(force);
        return;
    }
    const int32_t order = renderer->NextOrderNumber();
    MarkFullScreen(*this, *renderer, order);
    CPanel::RefreshGfx(force);
    OrderBackdrop(*this, order);
}

void CDialog::PreRender() {
    // The walk numbers the dialog before its drawables and children: that
    // number is the mark, so everything of the dialog stays drawn.
    CPanel::PreRender();
    std::shared_ptr<IGfxRenderer> held;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    if (!renderer) {
        held = GetRenderer();
        renderer = held.get();
    }
    if (!renderer) return;
    MarkFullScreen(*this, *renderer, GetRenderOrder());
    OrderBackdrop(*this, GetRenderOrder());
}

void CDialog::UpdateGfxColor() {
    CPanel::UpdateGfxColor();
    if (m_ScreenBackgroundImage) m_ScreenBackgroundImage->SetColor(Modulate(m_ScreenBackgroundColor, GetColorAbsolute()));
}

void CDialog::PlayClickSound() { PlayNamedSound(*this, m_WidgetClickSound); }

std::shared_ptr<CWidget> CDialog::GetExitWidget() const { return m_ExitWidget.lock(); }

void CDialog::OnExitClick() {
    PlayClickSound();
    HideDialog(true, kTransitionTime);
}

void CDialog::OnWidgetOver() { PlayNamedSound(*this, m_WidgetOverSound); }

void CDialog::SwapButtonPositions(const std::shared_ptr<CWidget>& first, const std::shared_ptr<CWidget>& second,
                                  const CHierarchyObject* owner) {
    if (!first || !second || !owner) return;
    if (first->GetParentRaw() != second->GetParentRaw()) {
        const std::string path = owner->GetPath();
        LogError("Core/Source/GameObjects/Dialogs/Dialog", __LINE__, "zk::CDialog::SwapButtonPositions", 1,
                 "OK and Cancel buttons have different parents! %s", path.c_str());
        return;
    }
    const vec2 firstPosition = first->GetPosition();
    first->SetPosition(second->GetPosition());
    second->SetPosition(firstPosition);
}

}  // namespace zk

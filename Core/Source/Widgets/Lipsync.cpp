// CLipsync's class definition, life cycle and the playing of a line.
#include "Core/Source/Widgets/Lipsync.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>
#include <limits>

namespace zk {

ZK_RTTI_IMPLEMENT(CLipsync, CWidget, 0)

CFieldRef CLipsync::s_AlphaBlendModeField;
CFieldRef CLipsync::s_CharacterFileField;

namespace {

// Seconds (a frame step or a play position) as whole milliseconds,
// truncated toward zero. Times that do not fit, or are not numbers, stop at
// the limits instead of overflowing the conversion.
int32_t ToLipsyncMilliseconds(float seconds) {
    const float milliseconds = std::trunc(seconds * 1000.0f);
    if (std::isnan(milliseconds)) return 0;
    if (milliseconds <= float(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (milliseconds >= float(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(milliseconds);
}

int32_t AddLipsyncMilliseconds(int32_t time, int32_t step) {
    const int64_t sum = int64_t(time) + step;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace

bool CLipsync::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLipsync;
    FieldTable<C> fields(type);
    fields.Field(kAlphaBlendModeField.c_str(), &C::m_AlphaBlendMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("The texture will blend with the background using the selected method.");
    fields.Field("Auto Hide If Inactive", &C::m_AutoHideIfInactive).Description("");
    fields.Field(kCharacterFileField.c_str(), &C::m_CharacterFile, kFieldResourceName).FileFilter("").Description("");
    s_AlphaBlendModeField.Assign(type->FindField(kAlphaBlendModeField));
    s_CharacterFileField.Assign(type->FindField(kCharacterFileField));
    return true;
}

void CLipsync::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    m_Image = AddImage2D();
    ApplyImageSizeAndBlend();
}

void CLipsync::OnLoad() {
    CWidget::OnLoad();
    LoadCharacterFile(m_CharacterFile, m_MouthTable);
    SetMouth(kRestMouthCode);
    ApplyImageSizeAndBlend();
}

void CLipsync::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    // The image keeps its texture until the mouth next changes.
    if (s_CharacterFileField.Is(field)) LoadCharacterFile(m_CharacterFile, m_MouthTable);
    if (!m_Image) return;
    if (s_AlphaBlendModeField.Is(field)) m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    if (field == GetWidthField() || field == GetHeightField()) m_Image->SetSize(GetWidth(), GetHeight());
}

void CLipsync::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    ApplyImageVisibility();
}

void CLipsync::ApplyImageVisibility() {
    const bool show = !m_AutoHideIfInactive || m_Playing || IsEditorMode();
    if (m_Image) m_Image->SetVisible(IsVisible() && show);
}

void CLipsync::ApplyImageSizeAndBlend() {
    if (!m_Image) return;
    m_Image->SetSize(GetWidth(), GetHeight());
    m_Image->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
}

void CLipsync::SetMouth(int16_t code) {
    auto found = m_MouthTable.find(code);
    if (found == m_MouthTable.end()) found = m_MouthTable.find(kRestMouthCode);
    static const std::string kNoTexture;
    if (m_Image) m_Image->SetTextureName(found != m_MouthTable.end() ? found->second : kNoTexture);
}

void CLipsync::Play(const std::string& basePath, const std::weak_ptr<CSoundInstance>& voice) {
    m_Playing = true;
    m_CurrentTime = 0;
    ApplyImageVisibility();
    LoadLipsyncFile(basePath, m_Timeline);
    m_Voice = voice;
    m_Synchronised = !voice.expired();
}

int32_t CLipsync::FollowVoice(const std::shared_ptr<CSoundInstance>& voice) const {
    std::vector<std::shared_ptr<ISoundLow>> playing;
    voice->CollectLowSounds(playing);
    // Several samples at once have no one position to follow.
    if (playing.size() != 1 || !playing.front()) return m_CurrentTime;
    return ToLipsyncMilliseconds(playing.front()->GetPosition());
}

void CLipsync::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (!m_Playing || m_Timeline.empty()) return;
    m_CurrentTime = AddLipsyncMilliseconds(m_CurrentTime, ToLipsyncMilliseconds(timeStep));
    if (std::shared_ptr<CSoundInstance> voice = m_Voice.lock()) {
        m_CurrentTime = FollowVoice(voice);
    } else if (m_Synchronised) {
        EndLine();
        return;
    }
    // A phoneme's mouth shows up to its start time: the first key at or
    // after the current time names the mouth.
    if (m_CurrentTime < m_Timeline.rbegin()->first) {
        SetMouth(m_Timeline.lower_bound(m_CurrentTime)->second);
        return;
    }
    EndLine();
}

void CLipsync::EndLine() {
    m_Playing = false;
    ApplyImageVisibility();
    SetMouth(kRestMouthCode);
}

}  // namespace zk

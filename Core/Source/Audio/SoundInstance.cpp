#include "Core/Source/Audio/SoundInstance.h"

#include "Core/Source/Audio/SoundWorkLog.h"
#include "Core/Source/XMLParser/XMLNode.h"

#include <algorithm>
#include <cmath>

namespace zk {

CSoundInstance::CSoundInstance() : m_LiveCount(std::make_shared<int32_t>(1)) {}

CSoundInstance::~CSoundInstance() { --*m_LiveCount; }

void CSoundInstance::Play() {
    SoundWorkLog::Debug(SoundFormat("W:[%d,%d]%*c CSoundInstance::Play() file = '%s'", int(m_Id), int(m_Depth),
                                    int(m_Depth) * 2, ' ', m_Name.c_str()));
    CSoundContainer::Play();
}

void CSoundInstance::ForceEnd() {
    m_ForceEnded = true;
    CSoundContainer::ForceEnd();
}

void CSoundInstance::Update(float frameTime) {
    if (m_PausedByOwner || !m_Active) return;
    CSoundContainer::Update(frameTime);
    if (!m_Active && m_Looped) Play();
}

std::shared_ptr<ISoundInstance> CSoundInstance::Clone(bool withData) const {
    auto copy = std::make_shared<CSoundInstance>();
    copy->CopyContainerFrom(*this, withData);
    copy->m_LiveCount = m_LiveCount;
    ++*m_LiveCount;
    copy->m_Name = m_Name;
    copy->m_PausedByOwner = m_PausedByOwner;
    copy->m_Ambient = m_Ambient;
    copy->m_ForceEnded = m_ForceEnded;
    copy->m_Voiceover = m_Voiceover;
    copy->m_Master = m_Master;
    copy->m_AmbientFactor = m_AmbientFactor;
    return copy;
}

bool CSoundInstance::Load(const IXMLNode& element) {
    if (!CSoundContainer::Load(element)) return false;
    m_Looped = ReadSoundBool(element, "Looped", false);
    m_Ambient = ReadSoundBool(element, "Ambient", false);
    // At the root the script's volume, pan and pitch act as the parent's.
    m_Volume = 1.0f;
    m_Pan = 0.0f;
    m_Pitch = 1.0f;
    m_ParentVolume = std::clamp(ReadSoundFloat(element, "Volume", 1.0f), 0.0f, 100.0f);
    m_ParentPan = std::clamp(ReadSoundFloat(element, "Pan", 0.0f), -1.0f, 1.0f);
    m_ParentPitch = ReadSoundFloat(element, "Pitch", 1.0f);
    SetPan(0.0f);
    SetPitch(1.0f);
    SetVolume(1.0f);
    return true;
}

bool CSoundInstance::Save(IXMLNode& element) const {
    if (!CSoundContainer::Save(element)) return false;
    element.SetAttribute("Looped", m_Looped ? "1" : "0");
    element.SetAttribute("Ambient", m_Ambient ? "1" : "0");
    return true;
}

bool CSoundInstance::LoadFromSampleFile(const std::string& name) {
    m_Children.clear();
    auto sample = std::make_shared<CSample>();
    sample->SetRootServices(m_RootServices);
    sample->SetDepth(uint16_t(m_Depth + 1));
    sample->SetId(m_Id);
    sample->CreateFromFile(name);
    m_Children.push_back(sample);
    sample->SetFadeInTime(m_FadeInTime);
    sample->SetFadeOutTime(m_FadeOutTime);
    sample->SetForcedEndTime(m_ForcedEndTime);
    PushSettingsDown();
    m_Looped = false;
    m_Ambient = false;
    m_Volume = 1.0f;
    m_Pan = 0.0f;
    m_Pitch = 1.0f;
    PushSettingsDown();
    return true;
}

void CSoundInstance::SetPaused(bool paused) {
    if (paused || !m_PausedByOwner) CSoundContainer::SetPaused(paused);
}

void CSoundInstance::SetMasterVolume(float volume) {
    m_Master = volume;
    CSoundContainer::SetMasterVolume(m_AmbientFactor * m_Master);
}

void CSoundInstance::SetAmbientVolume(float volume) {
    if (m_Ambient) m_AmbientFactor = volume;
    CSoundContainer::SetMasterVolume(m_AmbientFactor * m_Master);
}

void CSoundInstance::SetUserPaused(bool paused) {
    m_PausedByOwner = paused;
    CSoundContainer::SetPaused(paused);
}

}  // namespace zk

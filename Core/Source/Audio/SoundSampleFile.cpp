#include "Core/Source/Audio/SoundSampleFile.h"
#include "Core/Source/Audio/SoundValueClamp.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundWorkLog.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/RootServices.h"
#include "Core/Source/XMLParser/XMLNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zk {
namespace {

// The ".caf" twin of a file name: the whole extension is replaced, so
// "x.wave" looks for "x.caf" (not "x.cafe").
std::string CafTwinOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return name;
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos && slash > dot) return name;
    return name.substr(0, dot) + ".caf";
}

}  // namespace

float CombinePan(float own, float parent) {
    auto left = [](float p) { return 1.0f - std::max(p, 0.0f); };
    auto right = [](float p) { return 1.0f + std::min(p, 0.0f); };
    return right(own) * right(parent) - left(own) * left(parent);
}

float ReadSoundFloat(const IXMLNode& element, const char* name, float fallback, bool* present) {
    const bool has = element.HasAttribute(name);
    if (present) *present = has;
    return has ? float(std::strtod(element.GetAttribute(name), nullptr)) : fallback;
}

int ReadSoundInt(const IXMLNode& element, const char* name, int fallback) {
    return element.HasAttribute(name) ? int(std::strtol(element.GetAttribute(name), nullptr, 10)) : fallback;
}

bool ReadSoundBool(const IXMLNode& element, const char* name, bool fallback) {
    if (!element.HasAttribute(name)) return fallback;
    const char first = element.GetAttribute(name)[0];
    return first == '1' || first == 'T' || first == 't';
}

CSampleFile::CSampleFile(TRootLink<IRootServices> root) : m_Root(std::move(root)) { CreateLowSound(); }

CSampleFile::CSampleFile(const CSampleFile& source, bool withData)
    : m_Pitch(source.m_Pitch),
      m_Pan(source.m_Pan),
      m_Volume(source.m_Volume),
      m_ParentPitch(source.m_ParentPitch),
      m_ParentPan(source.m_ParentPan),
      m_ParentVolume(source.m_ParentVolume),
      m_Master(source.m_Master),
      m_Root(source.m_Root),
      m_Looped(source.m_Looped),
      m_FadeInTime(source.m_FadeInTime),
      m_FadeOutTime(source.m_FadeOutTime),
      m_ForcedEndTime(source.m_ForcedEndTime),
      m_OwnFadeIn(source.m_OwnFadeIn),
      m_OwnFadeOut(source.m_OwnFadeOut),
      m_OwnForcedEnd(source.m_OwnForcedEnd),
      m_Depth(source.m_Depth),
      m_Id(source.m_Id) {
    m_FileName = source.m_FileName;
    if (withData && source.m_Low && source.m_Low->IsLoaded()) {
        if (std::shared_ptr<ISoundLow> shared = source.m_Low->Clone()) {
            m_Low = shared;
            m_Duration = source.m_Duration;
            return;
        }
    }
    CreateLowSound();
}

CSampleFile::~CSampleFile() {
    if (m_Low) m_Low->Unload();
    m_Low.reset();
}

void CSampleFile::Work(bool error, const std::string& message) const {
    SoundWorkLog::Write(m_Id, m_Depth, error, nullptr, message);
}

void CSampleFile::SendVolume() {
    if (m_Low) m_Low->SetVolume(m_ParentVolume * m_Volume * m_Master);
}

void CSampleFile::SendPitch() {
    if (m_Low) m_Low->SetPitch(ClampSoundValue(m_ParentPitch * m_Pitch, 0.5f, 2.0f));
}

void CSampleFile::SendPan() {
    if (m_Low) m_Low->SetPan(CombinePan(m_Pan, m_ParentPan));
}

void CSampleFile::StartFade(float from, float to, float time) {
    m_FadeStart = from;
    m_FadeTarget = to;
    m_FadeRemaining = m_FadeTotal = time;
    m_Fading = true;
}

float CSampleFile::CurrentFadeValue() const {
    if (!m_Fading) return m_ParentVolume * m_Volume;
    const float progress = m_FadeTotal > 0.0f ? (m_FadeTotal - m_FadeRemaining) / m_FadeTotal : 1.0f;
    return m_FadeStart + (m_FadeTarget - m_FadeStart) * std::min(progress, 1.0f);
}

void CSampleFile::Play() {
    if (IsPlaying()) return;
    if (!m_Low) {
        Work(false, SoundFormat("Can't play '%s' - there is no sample loaded", m_FileName.c_str()));
        return;
    }
    const float full = m_ParentVolume * m_Volume;
    float start = full;
    if (m_FadeInTime != 0.0f) {
        StartFade(0.0f, full, m_FadeInTime);
        start = 0.0f;
    } else {
        m_Fading = false;
    }
    Work(false, SoundFormat("CSampleFile::Play sample='%s' , vol=%f , pitch=%f , pan=%f", m_FileName.c_str(),
                            double(m_Volume), double(m_Pitch), double(m_Pan)));
    m_Low->SetVolume(m_Master * start);
    SendPan();
    SendPitch();
    m_Low->SetLooped(m_Looped);
    m_Low->Play();
    m_Playing = true;
    m_Paused = false;
}

void CSampleFile::Stop() {
    if (m_Low) m_Low->Stop();
    m_Fading = m_Playing = m_Paused = false;
}

bool CSampleFile::IsPlaying() const { return m_Paused || m_Playing; }

void CSampleFile::LoadData() {
    if (!m_Low) CreateLowSound();
    if (m_Low && !m_FileName.empty() && !m_Low->IsLoaded() && !m_Low->Load(m_FileName))
        Work(true, SoundFormat("Can't load sample file '%s'", m_FileName.c_str()));
    SetVolume(m_Volume);
    SetPan(m_Pan);
    SetPitch(m_Pitch);
    SetLooped(m_Looped);
    m_Fading = false;
    if (m_Low) m_Duration = m_Low->GetDuration();
}

void CSampleFile::UnloadData() {
    if (!m_Low) return;
    m_Fading = m_Playing = m_Paused = false;
    m_Low->Unload();
}

void CSampleFile::SetVolume(float volume) {
    m_Volume = ClampSoundValue(volume, 0.0f, 1.0f);
    SendVolume();
}

void CSampleFile::SetPitch(float pitch) {
    m_Pitch = ClampSoundValue(pitch, 0.5f, 2.0f);
    SendPitch();
}

void CSampleFile::SetPan(float pan) {
    m_Pan = ClampSoundValue(pan, -1.0f, 1.0f);
    SendPan();
}

void CSampleFile::SetLooped(bool looped) {
    m_Looped = looped;
    if (m_Low) m_Low->SetLooped(looped);
}

void CSampleFile::SetParentVolume(float volume) {
    m_ParentVolume = ClampSoundValue(volume, 0.0f, 1.0f);
    SetVolume(m_Volume);
}

void CSampleFile::SetParentPitch(float pitch) {
    m_ParentPitch = ClampSoundValue(pitch, 0.5f, 2.0f);
    SetPitch(m_Pitch);
}

void CSampleFile::SetParentPan(float pan) {
    m_ParentPan = ClampSoundValue(pan, -1.0f, 1.0f);
    SetPan(m_Pan);
}

void CSampleFile::SetFadeInTime(float time) {
    if (!m_OwnFadeIn) m_FadeInTime = time;
}

void CSampleFile::SetFadeOutTime(float time) {
    if (!m_OwnFadeOut) m_FadeOutTime = time;
}

void CSampleFile::SetForcedEndTime(float time) {
    if (!m_OwnForcedEnd) m_ForcedEndTime = time;
}

void CSampleFile::SetMasterVolume(float volume) {
    m_Master = volume;
    if (m_Low && IsPlaying() && !m_Fading) SendVolume();
}

bool CSampleFile::Load(const IXMLNode& element) {
    const std::string name = element.GetAttribute("FileName");
    const float pan = ReadSoundFloat(element, "Pan", 0.0f);
    const float pitch = ReadSoundFloat(element, "Pitch", 1.0f);
    const float volume = ReadSoundFloat(element, "Volume", 1.0f);
    const bool looped = ReadSoundBool(element, "Looped", false);
    m_FadeInTime = ReadSoundFloat(element, "FadeInTime", 0.0f, &m_OwnFadeIn);
    m_FadeOutTime = ReadSoundFloat(element, "FadeOutTime", 0.0f, &m_OwnFadeOut);
    m_ForcedEndTime = ReadSoundFloat(element, "ForcedEndTime", 2.0f, &m_OwnForcedEnd);
    if (name.find('.') == std::string::npos) {
        Work(true, SoundFormat("CSampleFile: Attribute FileName value \"%s\" does not have extension.", name.c_str()));
        return false;
    }
    SetFileName(name);
    SetVolume(volume);
    SetPan(pan);
    SetPitch(pitch);
    SetLooped(looped);
    return true;
}

bool CSampleFile::Save(IXMLNode& element) const {
    element.SetAttribute("Pan", SoundFormat("%g", double(m_Pan)));
    element.SetAttribute("Pitch", SoundFormat("%g", double(m_Pitch)));
    element.SetAttribute("Volume", SoundFormat("%g", double(m_Volume)));
    element.SetAttribute("FileName", m_FileName);
    element.SetAttribute("Looped", m_Looped ? "1" : "0");
    return true;
}

void CSampleFile::Update(float frameTime) {
    // A paused file keeps its place and its fade until it resumes.
    if (!IsPlaying() || !m_Low || m_Paused) return;
    // The end fade starts only while the sound plays: a file without data
    // reports position and duration 0 and would start a fade every frame.
    if (!m_Looped && !m_Fading && m_FadeOutTime > 0.0f && m_Low->IsPlaying() &&
        m_Low->GetPosition() > m_Low->GetDuration() - m_FadeOutTime)
        StartFade(m_ParentVolume * m_Volume, 0.0f, m_FadeOutTime);
    m_Playing = m_Fading || m_Low->IsPlaying();
    if (!m_Fading) return;
    m_FadeRemaining -= frameTime;
    const float progress = m_FadeTotal > 0.0f ? (m_FadeTotal - m_FadeRemaining) / m_FadeTotal : 1.0f;
    float value = m_FadeTarget;
    if (progress >= 1.0f)
        m_Fading = false;
    else
        value = m_FadeStart + (m_FadeTarget - m_FadeStart) * progress;
    m_Low->SetVolume(m_Master * value);
    if (!m_Fading && value == 0.0f) m_Low->Stop();
}

void CSampleFile::SetPaused(bool paused) {
    if (!IsPlaying() || paused == m_Paused) return;
    m_Paused = paused;
    if (!m_Low) return;
    if (paused)
        m_Low->Pause();
    else
        m_Low->Play();
}

void CSampleFile::ForceEnd() {
    if (IsPlaying() && (!m_Low || m_Low->IsPlaying())) {
        Work(false, "CSampleFile::ForceEnd()");
        SetLooped(false);
        if (m_Fading && m_FadeTarget == 0.0f && m_FadeRemaining <= m_ForcedEndTime) return;
        StartFade(CurrentFadeValue(), 0.0f, m_ForcedEndTime);
        return;
    }
    m_Paused = m_Playing = m_Looped = false;
    if (m_Low) m_Low->Stop();
}

void CSampleFile::FadeVolume(float volume, float time) {
    const float target = ClampSoundValue(volume, 0.0f, 1.0f);
    StartFade(m_ParentVolume * m_Volume, m_ParentVolume * target, time);
    m_Volume = target;
}

void CSampleFile::SetFileName(const std::string& name) {
    const std::string candidate = CafTwinOf(name);
    std::shared_ptr<IFileSystem> files;
    if (IRootServices* root = m_Root.Get()) files = root->GetFileSystem();
    m_FileName = candidate != name && files && files->HasFile(candidate) ? candidate : name;
    if (!m_Low) CreateLowSound();
}

void CSampleFile::CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) {
    if (m_FileName.empty()) return;
    if (!m_Low) LoadData();
    list.push_back(m_Low);
}

void CSampleFile::CollectFileNames(std::vector<std::string>& list) const {
    if (!m_FileName.empty()) list.push_back(m_FileName);
}

bool CSampleFile::CreateLowSound() {
    IRootServices* root = m_Root.Get();
    std::shared_ptr<IAudioDevice> device = root ? root->GetAudioDevice() : nullptr;
    if (device) m_Low = device->CreateSound();
    return m_Low != nullptr;
}

}  // namespace zk

#include "Core/Source/Audio/SoundManager.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundWorkLog.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Regex.h"
#include "Core/Source/Services/ServiceTable.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zk {
namespace {

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

#define SOUND_ERROR(...) LogError(__FILE__, __LINE__, "zk::CSoundManager", 0, __VA_ARGS__)
#define SOUND_WARNING(...) LogWarning(__FILE__, __LINE__, "zk::CSoundManager", 0, __VA_ARGS__)
#define SOUND_MESSAGE(...) LogMessage(__FILE__, __LINE__, "zk::CSoundManager", 0, __VA_ARGS__)

std::shared_ptr<IFileSystem> Files(IMorl* root) { return root ? root->GetFileSystem() : nullptr; }

std::shared_ptr<IXMLNode> ParseXml(IMorl* root, const std::shared_ptr<IStreamReader>& reader) {
    // A document that ends with elements still open does not load: it is
    // not a whole script.
    return root && reader ? root->LoadXMLNode(reader) : nullptr;
}

}  // namespace

std::shared_ptr<CSoundManager> CSoundManager::GetInstance() { return ReadService(&SServiceTable::soundManager); }

std::shared_ptr<CSoundManager> CSoundManager::CreateInstance(TRootLink<IMorl> root) {
    auto instance = std::make_shared<CSoundManager>(std::move(root));
    WriteService(&SServiceTable::soundManager, instance);
    return instance;
}

void CSoundManager::DestroyInstance() { WriteService(&SServiceTable::soundManager, std::shared_ptr<CSoundManager>()); }

void CreateSoundManager(TRootLink<IMorl> root) {
    if (!CSoundManager::GetInstance()) CSoundManager::CreateInstance(std::move(root));
}

void ReleaseSoundManager() { CSoundManager::DestroyInstance(); }

void UpdateSoundManager(float frameTime) {
    if (std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance()) manager->Update(frameTime);
}

CSoundManager::CSoundManager(TRootLink<IMorl> root) : m_Root(std::move(root)) {}
CSoundManager::~CSoundManager() = default;

void CSoundManager::WriteDebugLine(const std::string& line) {
    if (!m_DebugStream) return;
    const std::string text = line + "\r\n";
    m_DebugStream->Write(text.data(), uint32_t(text.size()));
}

bool CSoundManager::PassesFilter(const std::string& name) const {
    return m_Filter.empty() || RegexMatch(m_Filter, name);
}

// Playing

SoundInstancePtr CSoundManager::PlayInstance(const SoundInstancePtr& instance) {
    if (!instance || !PassesFilter(instance->GetName())) return nullptr;
    auto copy = std::static_pointer_cast<CSoundInstance>(instance->Clone(true));
    copy->SetUserPaused(false);
    return PlaySound(copy, false);
}

SoundInstancePtr CSoundManager::Play(const std::string& name, bool reuse) {
    if (!PassesFilter(name)) return nullptr;
    return PlaySoundByName(name, reuse, true);
}

SoundInstancePtr CSoundManager::PlayScript(const std::string& xml) {
    std::shared_ptr<IStream> stream = MemoryStream::Create(xml.data(), uint32_t(xml.size()), false, true, "Sound");
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, true);
    SoundInstancePtr instance = DoLoadSound(reader, "CustomGivenSound");
    return PlaySound(instance, true);
}

SoundInstancePtr CSoundManager::PlaySample(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    SoundInstancePtr sound = FindSound(fileName);
    if (!sound && !m_SoundsDisabled) sound = GetOrLoadSample(fileName, false);
    if (!sound) return nullptr;
    return PlaySound(std::static_pointer_cast<CSoundInstance>(sound->Clone(false)), true);
}

SoundInstancePtr CSoundManager::PlaySound(const SoundInstancePtr& instance, bool load) {
    if (!instance) return instance;
    if (!PassesFilter(instance->GetName())) return nullptr;
    if (instance->GetInstanceCount() > 10) {
        SOUND_ERROR("More than 10 instances of sound '%s' are playing already - skipping play!",
                    instance->GetName().c_str());
        return nullptr;
    }
    instance->SetId(int16_t(m_PlayCounter & 0xFFFF));
    ++m_PlayCounter;
    if (load) instance->LoadData();
    instance->SetMasterVolume(instance->IsVoiceover() ? VoiceoverMasterVolume : MasterVolume);
    instance->SetAmbientVolume(AmbientMasterVolume);
    instance->Play();
    m_Playing.push_back(instance);
    if (m_LogPlayingSounds)
        SOUND_MESSAGE("Playing sound '%s' (%f,%f)", instance->GetName().c_str(), double(MasterVolume),
                      double(AmbientMasterVolume));
    return instance;
}

SoundInstancePtr CSoundManager::PlaySoundByName(const std::string& name, bool reuse, bool log) {
    if (name.empty() || !PassesFilter(name)) return nullptr;
    if (reuse)
        if (SoundInstancePtr queued = TakeForceEndingSound(name)) return queued;
    SoundInstancePtr sound = FindSound(name);
    if (!sound) {
        if (m_SoundsDisabled) return nullptr;
        sound = GetOrLoadSound(name, log);
        if (!sound) return nullptr;
    }
    return PlaySound(std::static_pointer_cast<CSoundInstance>(sound->Clone(false)), true);
}

SoundInstancePtr CSoundManager::PlayVoiceover(const std::string& name, bool log) {
    if (name.empty() || !PassesFilter(name)) return nullptr;
    SoundInstancePtr sound = FindSound(name);
    if (!sound) {
        if (m_SoundsDisabled) return nullptr;
        sound = GetOrLoadSound(name, log);
        if (!sound) return nullptr;
    }
    auto copy = std::static_pointer_cast<CSoundInstance>(sound->Clone(false));
    copy->SetVoiceover(true);
    return PlaySound(copy, true);
}

// Stopping and pausing

void CSoundManager::StopSound(const std::string& name, bool fade) {
    for (size_t i = 0; i < m_Playing.size();) {
        SoundInstancePtr instance = m_Playing[i];
        if (instance->GetName() != name) {
            ++i;
            continue;
        }
        if (fade) {
            instance->ForceEnd();
            ++i;
            continue;
        }
        m_Stopped.push_back(instance);
        m_Playing.erase(m_Playing.begin() + long(i));
        instance->Stop();
    }
}

void CSoundManager::StopSound(const SoundInstancePtr& instance) {
    if (!instance) return;
    auto playing = std::find(m_Playing.begin(), m_Playing.end(), instance);
    if (playing != m_Playing.end()) {
        m_Playing.erase(playing);
        m_Stopped.push_back(instance);
    }
    instance->Stop();
}

void CSoundManager::StopAllSounds() {
    std::vector<SoundInstancePtr> playing;
    playing.swap(m_Playing);
    for (const auto& instance : playing) {
        instance->Stop();
        m_Stopped.push_back(instance);
    }
}

void CSoundManager::ForceEndAllSounds() {
    if (m_LogPlayingSounds) {
        SOUND_MESSAGE("Force end for all %d sounds", int(m_Playing.size()));
        DisplayStats();
    }
    for (const auto& instance : std::vector<SoundInstancePtr>(m_Playing)) instance->ForceEnd();
}

void CSoundManager::SetActive(bool active) {
    const bool paused = !active;
    if (paused == m_Paused) return;
    m_Paused = paused;
    for (const auto& instance : m_Playing) instance->SetPaused(paused);
}

void CSoundManager::PauseAll(bool paused) {
    for (const auto& instance : m_Playing) instance->SetUserPaused(paused);
}

void CSoundManager::Disable() {
    StopAllSounds();
    m_SoundsDisabled = true;
}

void CSoundManager::ForceEndLater(const SoundInstancePtr& instance) {
    if (!instance || instance->IsForceEnded()) return;
    for (const auto& queued : m_ForceEndQueue)
        if (queued.lock() == instance) return;
    m_ForceEndQueue.push_back(instance);
}

SoundInstancePtr CSoundManager::TakeForceEndingSound(const std::string& name) {
    for (size_t i = 0; i < m_ForceEndQueue.size(); ++i) {
        SoundInstancePtr instance = m_ForceEndQueue[i].lock();
        if (!instance || instance->IsForceEnded() || instance->GetName() != name) continue;
        m_ForceEndQueue.erase(m_ForceEndQueue.begin() + long(i));
        return instance;
    }
    return nullptr;
}

// Volumes

void CSoundManager::SetMasterVolume(float volume) {
    MasterVolume = ClampVolume(volume);
    for (const auto& instance : m_Playing)
        if (!instance->IsVoiceover()) instance->SetMasterVolume(MasterVolume);
    for (const auto& entry : m_Stopped)
        if (SoundInstancePtr instance = entry.lock(); instance && !instance->IsVoiceover())
            instance->SetMasterVolume(MasterVolume);
}

void CSoundManager::SetVoiceoverMasterVolume(float volume) {
    VoiceoverMasterVolume = ClampVolume(volume);
    for (const auto& instance : m_Playing)
        if (instance->IsVoiceover()) instance->SetMasterVolume(VoiceoverMasterVolume);
    for (const auto& entry : m_Stopped)
        if (SoundInstancePtr instance = entry.lock(); instance && instance->IsVoiceover())
            instance->SetMasterVolume(VoiceoverMasterVolume);
}

void CSoundManager::SetAmbientMasterVolume(float volume, float fadeTime) {
    if (m_LogPlayingSounds) SOUND_MESSAGE("SetAmbientMasterVolume( %f , %f )", double(volume), double(fadeTime));
    volume = ClampVolume(volume);
    if (fadeTime != 0.0f && volume != AmbientMasterVolume) {
        m_AmbientTarget = volume;
        m_AmbientFadeSpeed = (volume - AmbientMasterVolume) / fadeTime;
        return;
    }
    m_AmbientFadeSpeed = 0.0f;
    m_AmbientTarget = volume;
    ApplyAmbientMasterVolume(volume);
}

float CSoundManager::GetAmbientMasterVolume() const {
    return m_AmbientFadeSpeed != 0.0f ? m_AmbientTarget : AmbientMasterVolume;
}

void CSoundManager::ApplyAmbientMasterVolume(float volume) {
    AmbientMasterVolume = ClampVolume(volume);
    for (const auto& instance : m_Playing) instance->SetAmbientVolume(AmbientMasterVolume);
    for (const auto& entry : m_Stopped)
        if (SoundInstancePtr instance = entry.lock()) instance->SetAmbientVolume(AmbientMasterVolume);
}

// The frame

void CSoundManager::Update(float frameTime) {
    m_PlayedTime += frameTime;
    DrawOverlay();
    if (m_Paused) return;
    if (m_AmbientFadeSpeed != 0.0f) {
        const float step = m_AmbientFadeSpeed * frameTime;
        float volume = AmbientMasterVolume;
        if (std::fabs(step) > std::fabs(m_AmbientTarget - volume)) {
            volume = m_AmbientTarget;
            m_AmbientFadeSpeed = 0.0f;
        } else {
            volume += step;
        }
        ApplyAmbientMasterVolume(volume);
    }
    for (size_t i = 0; i < m_Stopped.size();) {
        SoundInstancePtr instance = m_Stopped[i].lock();
        if (!instance) {
            m_Stopped.erase(m_Stopped.begin() + long(i));
        } else if (instance->IsActive()) {
            m_Stopped.erase(m_Stopped.begin() + long(i));
            m_Playing.push_back(instance);
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < m_Playing.size();) {
        SoundInstancePtr instance = m_Playing[i];
        instance->Update(frameTime);
        if (instance->IsActive()) {
            ++i;
            continue;
        }
        m_Stopped.push_back(instance);
        m_Playing.erase(m_Playing.begin() + long(i));
    }
    std::vector<std::weak_ptr<CSoundInstance>> queue;
    queue.swap(m_ForceEndQueue);
    for (const auto& entry : queue)
        if (SoundInstancePtr instance = entry.lock()) instance->ForceEnd();
}

void CSoundManager::DrawOverlay() const {
    if (!IsDebugHelperEnabled(1 | 4)) return;
    IMorl* root = m_Root.Get();
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    if (!renderer) return;
    std::string playing, paused;
    for (const auto& instance : m_Playing)
        (instance->IsPausedByOwner() ? paused : playing) += " " + instance->GetName();
    if (!playing.empty()) renderer->DrawDebugText("PLAYING SOUNDS:" + playing, color{1, 1, 0, 1}, 1.0f);
    if (!paused.empty()) renderer->DrawDebugText("PAUSED SOUNDS:" + paused, color{0, 0, 1, 1}, 1.0f);
}

// Templates

SoundInstancePtr CSoundManager::FindSound(const std::string& name) const {
    auto found = m_Sounds.find(name);
    return found == m_Sounds.end() ? nullptr : found->second;
}

bool CSoundManager::ForgetSound(const std::string& name) {
    auto found = m_Sounds.find(name);
    if (found == m_Sounds.end() || !found->second) return false;
    found->second.reset();
    return true;
}

SoundInstancePtr CSoundManager::GetOrLoadSound(const std::string& name, bool log) {
    if (SoundInstancePtr sound = FindSound(name)) return sound;
    SoundInstancePtr sound = DoLoadSound(name, log);
    if (sound) m_Sounds[name] = sound;
    return sound;
}

SoundInstancePtr CSoundManager::GetOrLoadSample(const std::string& name, bool log) {
    if (SoundInstancePtr sound = FindSound(name)) return sound;
    SoundInstancePtr sound = DoLoadSample(name, log);
    if (sound) m_Sounds[name] = sound;
    return sound;
}

SoundInstancePtr CSoundManager::DoLoadSound(const std::string& fileName, bool log) {
    if (fileName.empty()) return nullptr;
    std::shared_ptr<IFileSystem> files = Files(m_Root.Get());
    if (files && files->HasFile(fileName)) {
        if (std::shared_ptr<IStreamReader> reader = files->ReadStream(fileName)) return DoLoadSound(reader, fileName);
    }
    if (log) SOUND_ERROR("Failed to open file %s", fileName.c_str());
    return nullptr;
}

SoundInstancePtr CSoundManager::DoLoadSound(const std::shared_ptr<IStreamReader>& reader, const std::string& name) {
    std::shared_ptr<IXMLNode> document = ParseXml(m_Root.Get(), reader);
    if (!document) {
        SOUND_ERROR("Failed to create xml for file %s", name.c_str());
        WriteDebugLine("E:Failed to create xml for file " + name);
        return nullptr;
    }
    auto sound = std::make_shared<CSoundInstance>();
    sound->SetRootServices(m_Root);
    // Named first: the load's messages give the script's name.
    sound->SetName(name);
    if (!sound->Load(*document)) {
        SOUND_ERROR("Failed to load sound %s", name.c_str());
        WriteDebugLine("E:Failed to load sound " + name);
        return nullptr;
    }
    if (m_LogPlayingSounds) SOUND_MESSAGE("Sound %s loaded", name.c_str());
    return sound;
}

SoundInstancePtr CSoundManager::DoLoadSample(const std::string& fileName, bool log) {
    if (fileName.empty()) return nullptr;
    auto sound = std::make_shared<CSoundInstance>();
    sound->SetRootServices(m_Root);
    if (!sound->LoadFromSampleFile(fileName)) {
        if (log) SOUND_ERROR("Failed to load sound %s", fileName.c_str());
        WriteDebugLine("E:Failed to load sound " + fileName);
        return nullptr;
    }
    sound->SetName(fileName);
    if (m_LogPlayingSounds) SOUND_MESSAGE("Sound %s loaded", fileName.c_str());
    return sound;
}

bool CSoundManager::CanLoadSound(const std::string& name) { return DoLoadSound(name, true) != nullptr; }

SoundInstancePtr CSoundManager::ReloadSound(const std::string& name) {
    auto found = m_Sounds.find(name);
    if (found == m_Sounds.end() || !found->second) return GetOrLoadSound(name, true);
    SoundInstancePtr sound = found->second;
    std::shared_ptr<IFileSystem> files = Files(m_Root.Get());
    std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(name) : nullptr;
    std::shared_ptr<IXMLNode> document = ParseXml(m_Root.Get(), reader);
    if (!document) return nullptr;
    sound->UnloadData();
    if (!sound->Load(*document)) return nullptr;
    sound->LoadData();
    return sound;
}

void CSoundManager::ReloadSounds() {
    std::vector<std::string> names;
    for (const auto& entry : m_Sounds) names.push_back(entry.first);
    for (const auto& name : names) ReloadSound(name);
}

void CSoundManager::UnloadSoundData(const SoundInstancePtr& instance) {
    if (instance) instance->UnloadData();
}

void CSoundManager::UnloadSamplesData() {
    for (const auto& instance : m_Playing) instance->UnloadData();
    for (const auto& entry : m_Stopped)
        if (SoundInstancePtr instance = entry.lock()) instance->UnloadData();
    for (const auto& entry : m_Sounds)
        if (entry.second) entry.second->UnloadData();
}

void CSoundManager::LoadSamplesData() {
    for (const auto& instance : m_Playing) instance->LoadData();
    for (const auto& entry : m_Stopped)
        if (SoundInstancePtr instance = entry.lock()) instance->LoadData();
}

bool CSoundManager::GatherSampleFiles(const std::string& name, std::vector<std::string>& list, bool platform) {
    SoundInstancePtr sound = FindSound(name);
    if (!sound) sound = DoLoadSound(name, false);
    if (!sound) return true;
    const size_t first = list.size();
    sound->CollectFileNames(list);
    if (!platform) return true;
    IMorl* root = m_Root.Get();
    std::shared_ptr<IDeviceTypeInfo> device = root ? root->GetDeviceTypeInfo() : nullptr;
    const char* typeName = device ? device->GetName() : nullptr;
    const std::string deviceName = typeName ? typeName : "";
    const bool cafPlatform = (root && root->GetPlatform() == 2) || deviceName == "kindle_fire" || deviceName == "metro";
    if (!cafPlatform) return true;
    for (size_t i = first; i < list.size(); ++i) {
        std::string& file = list[i];
        if (file.size() >= 4 && file.compare(file.size() - 4, 4, ".wav") == 0) file.replace(file.size() - 4, 4, ".caf");
    }
    return true;
}

// Diagnostics

void CSoundManager::SetDebugStream(const std::shared_ptr<IStreamWriter>& writer) { m_DebugStream = writer; }

void CSoundManager::ExecuteCommand(const std::string& line) {
    std::vector<std::string> words = RegexFindAll("[.A-Za-z0-9_-]+\\b", line);
    if (words.empty()) return;
    const std::string& word = words[0];
    if (word == "unloaddata") {
        SOUND_WARNING("%s", "Sound Manager - Unload Samples");
        UnloadSamplesData();
    } else if (word == "loaddata") {
        SOUND_WARNING("%s", "Sound Manager - Load Samples");
        LoadSamplesData();
    } else if (word == "logwork" && words.size() > 1) {
        m_LogSoundWork = std::strtol(words[1].c_str(), nullptr, 10) != 0;
        SOUND_WARNING("Sound Manager - Log Sound Work %d", m_LogSoundWork ? 1 : 0);
    } else if (word == "teststream") {
        std::shared_ptr<IFileSystem> files = Files(m_Root.Get());
        if (files) SetDebugStream(files->WriteStream("SoundDebug.txt", "./", 8));
    } else if (word == "disable") {
        Disable();
    } else {
        SOUND_WARNING("Unknown sound command '%s'", word.c_str());
    }
}

void CSoundManager::DisplayStats() {
    SOUND_MESSAGE("m_SoundsDisabled = %d", m_SoundsDisabled ? 1 : 0);
    SOUND_MESSAGE("m_Paused = %d", m_Paused ? 1 : 0);
    SOUND_MESSAGE("m_LogPlayingSounds = %d", m_LogPlayingSounds ? 1 : 0);
    SOUND_MESSAGE("m_LogSoundWork = %d", m_LogSoundWork ? 1 : 0);
    SOUND_MESSAGE("MasterVolume = %f", double(MasterVolume));
    SOUND_MESSAGE("AmbientMasterVolume = %f", double(AmbientMasterVolume));
    SOUND_MESSAGE("VoiceoverMasterVolume = %f", double(VoiceoverMasterVolume));
    SOUND_MESSAGE("Number of playing sounds: %d", int(m_Playing.size()));
    for (size_t i = 0; i < m_Playing.size(); ++i)
        SOUND_MESSAGE("   [%d] = '%s'", int(i), m_Playing[i]->GetName().c_str());
    SOUND_MESSAGE("Number of toped sounds: %d", int(m_Stopped.size()));
    for (size_t i = 0; i < m_Stopped.size(); ++i)
        if (SoundInstancePtr instance = m_Stopped[i].lock())
            SOUND_MESSAGE("   [%d] = '%s'", int(i), instance->GetName().c_str());
}

}  // namespace zk

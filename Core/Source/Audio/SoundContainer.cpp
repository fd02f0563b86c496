#include "Core/Source/Audio/SoundContainer.h"
#include "Core/Source/Audio/SoundValueClamp.h"

#include "Core/Source/Audio/SoundAction.h"
#include "Core/Source/Audio/SoundWorkLog.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

std::shared_ptr<CContainerContent> MakeNode(const std::string& name) {
    if (name == "CSoundContainer") return std::make_shared<CSoundContainer>();
    if (name == "CRandomContainer") return std::make_shared<CRandomContainer>();
    if (name == "CSequenceContainer") return std::make_shared<CSequenceContainer>();
    if (name == "CSample") return std::make_shared<CSample>();
    return nullptr;
}

std::shared_ptr<CContainerContent> CreateNode(const std::string& name, const TRootLink<IRootServices>& root) {
    std::shared_ptr<CContainerContent> node = MakeNode(name);
    if (node) node->SetRootServices(root);
    return node;
}

}  // namespace

float DrawSoundTime(float minimum, float maximum) { return minimum + (maximum - minimum) * float(Rand()) / 32768.0f; }

// Settings shared by every node

void CContainerContent::SetParentVolume(float volume) {
    m_ParentVolume = ClampSoundValue(volume, 0.0f, 100.0f);
    SetVolume(m_Volume);
}

void CContainerContent::SetParentPitch(float pitch) {
    m_ParentPitch = pitch;
    SetPitch(m_Pitch);
}

void CContainerContent::SetParentPan(float pan) {
    m_ParentPan = ClampSoundValue(pan, -1.0f, 1.0f);
    SetPan(m_Pan);
}

void CContainerContent::SetForcedEndTime(float time) {
    if (!m_OwnForcedEnd) m_ForcedEndTime = time;
}

void CContainerContent::SetFadeInTime(float time) {
    if (!m_OwnFadeIn) m_FadeInTime = time;
}

void CContainerContent::SetFadeOutTime(float time) {
    if (!m_OwnFadeOut) m_FadeOutTime = time;
}

void CContainerContent::LoadCommon(const IXMLNode& element) {
    m_Pan = ReadSoundFloat(element, "Pan", 0.0f);
    m_Pitch = ReadSoundFloat(element, "Pitch", 1.0f);
    m_Volume = ReadSoundFloat(element, "Volume", 1.0f);
    m_Weight = ReadSoundInt(element, "Weight", 1);
    m_Looped = ReadSoundBool(element, "Looped", false);
    bool present = false;
    const float fadeIn = ReadSoundFloat(element, "FadeInTime", m_FadeInTime, &present);
    if (present) m_FadeInTime = fadeIn, m_OwnFadeIn = true;
    const float fadeOut = ReadSoundFloat(element, "FadeOutTime", m_FadeOutTime, &present);
    if (present) m_FadeOutTime = fadeOut, m_OwnFadeOut = true;
    const float forcedEnd = ReadSoundFloat(element, "ForcedEndTime", m_ForcedEndTime, &present);
    if (present) m_ForcedEndTime = forcedEnd, m_OwnForcedEnd = true;
}

void CContainerContent::SaveCommon(IXMLNode& element) const {
    element.SetAttribute("Pan", SoundFormat("%g", double(m_Pan)));
    element.SetAttribute("Pitch", SoundFormat("%g", double(m_Pitch)));
    element.SetAttribute("Volume", SoundFormat("%g", double(m_Volume)));
    element.SetAttribute("Weight", SoundFormat("%d", m_Weight));
    element.SetAttribute("Looped", m_Looped ? "1" : "0");
}

void CContainerContent::CopySettingsFrom(const CContainerContent& source) {
    m_Pitch = source.m_Pitch;
    m_Pan = source.m_Pan;
    m_Volume = source.m_Volume;
    m_ParentPitch = source.m_ParentPitch;
    m_ParentPan = source.m_ParentPan;
    m_ParentVolume = source.m_ParentVolume;
    m_FadeInTime = source.m_FadeInTime;
    m_FadeOutTime = source.m_FadeOutTime;
    m_ForcedEndTime = source.m_ForcedEndTime;
    m_Looped = source.m_Looped;
    m_Active = false;
    m_OwnFadeIn = source.m_OwnFadeIn;
    m_OwnFadeOut = source.m_OwnFadeOut;
    m_OwnForcedEnd = source.m_OwnForcedEnd;
    m_Weight = source.m_Weight;
    m_Depth = source.m_Depth;
    m_Id = -1;
    m_RootServices = source.m_RootServices;
}

void CContainerContent::Work(bool error, const std::string& message) const {
    SoundWorkLog::Write(m_Id, m_Depth, error, this, message);
}

// Samples

void CSample::Play() {
    if (!m_SampleFiles.empty()) m_SampleFiles.front()->Play();
}

void CSample::Stop() {
    if (!m_SampleFiles.empty()) m_SampleFiles.front()->Stop();
}

void CSample::ForceEnd() {
    for (const auto& file : m_SampleFiles) file->ForceEnd();
}

bool CSample::IsActive() const {
    return std::any_of(m_SampleFiles.begin(), m_SampleFiles.end(), [](const auto& file) { return file->IsPlaying(); });
}

void CSample::SetVolume(float volume) {
    m_Volume = ClampSoundValue(volume, 0.0f, 100.0f);
    for (const auto& file : m_SampleFiles) file->SetParentVolume(m_ParentVolume * m_Volume);
}

void CSample::SetPitch(float pitch) {
    m_Pitch = pitch;
    for (const auto& file : m_SampleFiles) file->SetParentPitch(m_ParentPitch * m_Pitch);
}

void CSample::SetPan(float pan) {
    m_Pan = ClampSoundValue(pan, -1.0f, 1.0f);
    for (const auto& file : m_SampleFiles) file->SetParentPan(CombinePan(m_Pan, m_ParentPan));
}

void CSample::CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) {
    for (const auto& file : m_SampleFiles) file->CollectLowSounds(list);
}

void CSample::CollectFileNames(std::vector<std::string>& list) const {
    for (const auto& file : m_SampleFiles) file->CollectFileNames(list);
}

void CSample::SetForcedEndTime(float time) {
    CContainerContent::SetForcedEndTime(time);
    for (const auto& file : m_SampleFiles) file->SetForcedEndTime(m_ForcedEndTime);
}

void CSample::SetFadeInTime(float time) {
    CContainerContent::SetFadeInTime(time);
    for (const auto& file : m_SampleFiles) file->SetFadeInTime(m_FadeInTime);
}

void CSample::SetFadeOutTime(float time) {
    CContainerContent::SetFadeOutTime(time);
    for (const auto& file : m_SampleFiles) file->SetFadeOutTime(m_FadeOutTime);
}

void CSample::FadeVolume(float volume, float time) {
    for (const auto& file : m_SampleFiles) file->FadeVolume(volume, time);
}

void CSample::MovePan(float pan, float) { SetPan(pan); }

void CSample::StopLooping() {
    for (const auto& file : m_SampleFiles) file->SetLooped(false);
}

void CSample::Update(float frameTime) {
    for (const auto& file : m_SampleFiles) file->Update(frameTime);
}

void CSample::LoadData() {
    for (const auto& file : m_SampleFiles) file->LoadData();
}

void CSample::UnloadData() {
    for (const auto& file : m_SampleFiles) file->UnloadData();
}

void CSample::SetPaused(bool paused) {
    for (const auto& file : m_SampleFiles) file->SetPaused(paused);
}

void CSample::SetMasterVolume(float volume) {
    for (const auto& file : m_SampleFiles) file->SetMasterVolume(volume);
}

void CSample::SetId(int16_t id) {
    m_Id = id;
    for (const auto& file : m_SampleFiles) file->SetId(id);
}

std::shared_ptr<ISoundInstance> CSample::Clone(bool withData) const {
    auto copy = std::make_shared<CSample>();
    copy->CopySettingsFrom(*this);
    for (const auto& file : m_SampleFiles)
        copy->m_SampleFiles.push_back(std::make_shared<CSampleFile>(*file, withData));
    return copy;
}

bool CSample::Load(const IXMLNode& element) {
    LoadCommon(element);
    m_SampleFiles.clear();
    for (int i = 0; i < element.GetChildCount(); ++i) {
        std::shared_ptr<IXMLNode> child = element.GetChild(i);
        if (!child) continue;
        auto file = std::make_shared<CSampleFile>(m_RootServices);
        if (!file->Load(*child)) return false;
        file->SetDepth(uint16_t(m_Depth + 1));
        file->SetId(m_Id);
        // The sample's times, its own or inherited (its parent set them
        // before this load), override the file's unless the file gives them.
        file->SetFadeInTime(m_FadeInTime);
        file->SetFadeOutTime(m_FadeOutTime);
        file->SetForcedEndTime(m_ForcedEndTime);
        m_SampleFiles.push_back(file);
    }
    return true;
}

bool CSample::Save(IXMLNode& element) const {
    SaveCommon(element);
    for (const auto& file : m_SampleFiles) {
        std::shared_ptr<IXMLNode> child = element.AddChild();
        child->SetName("CSampleFile");
        file->Save(*child);
    }
    return true;
}

bool CSample::CreateFromFile(const std::string& name) {
    if (name.empty()) return false;
    m_SampleFiles.clear();
    auto file = std::make_shared<CSampleFile>(m_RootServices);
    file->SetFileName(name);
    file->SetVolume(m_Volume);
    file->SetPan(m_Pan);
    file->SetPitch(m_Pitch);
    file->SetLooped(m_Looped);
    file->SetDepth(uint16_t(m_Depth + 1));
    file->SetId(m_Id);
    m_SampleFiles.push_back(file);
    return true;
}

// Containers

CSoundContainer::CSoundContainer() = default;
CSoundContainer::~CSoundContainer() = default;

std::shared_ptr<ISoundInstance> CSoundContainer::GetChild(int index) const {
    return index >= 0 && size_t(index) < m_Children.size() ? m_Children[size_t(index)] : nullptr;
}

void CSoundContainer::QueuePlay() { m_Actions.push_back(std::make_shared<CSoundActionPlay>(this)); }

float CSoundContainer::QueueWaitAfter() {
    const float wait = DrawSoundTime(m_WaitAfterMin, m_WaitAfterMax);
    if (wait != 0.0f) m_Actions.push_back(std::make_shared<CSoundActionWait>(wait));
    return wait;
}

void CSoundContainer::Play() {
    if (m_Active) return;
    m_Actions.clear();
    Work(false, SoundFormat("%s::Play()", GetClassName()));
    m_Active = true;
    std::string notes;
    const float delay = DrawSoundTime(m_DelayMin, m_DelayMax);
    if (delay > 0.0f) {
        m_Actions.push_back(std::make_shared<CSoundActionWait>(delay));
        notes += SoundFormat(" wait before play = %f", double(delay));
    }
    QueuePlay();
    const float wait = QueueWaitAfter();
    if (wait != 0.0f) notes += SoundFormat(" wait after play = %f", double(wait));
    if (!notes.empty()) Work(false, SoundFormat("%s", notes.c_str()));
}

void CSoundContainer::Stop() {
    m_Actions.clear();
    for (const auto& child : m_Children) child->Stop();
    m_Active = false;
}

void CSoundContainer::ForceEnd() {
    Work(false, "CSoundContainer::ForceEnd()");
    for (const auto& child : m_Children) child->ForceEnd();
    m_Looped = false;
    // Only a play whose children still sound is kept, so their fade-outs run
    // to the end; waits and later plays are dropped.
    std::shared_ptr<CSoundAction> head = m_Actions.empty() ? nullptr : m_Actions.front();
    m_Actions.clear();
    if (head && head->IsPlayAction() && head->IsRunning()) m_Actions.push_back(head);
}

void CSoundContainer::PushSettingsDown() {
    SetPan(m_Pan);
    SetPitch(m_Pitch);
    SetVolume(m_Volume);
}

void CSoundContainer::SetVolume(float volume) {
    m_Volume = ClampSoundValue(volume, 0.0f, 100.0f);
    for (const auto& child : m_Children) child->SetParentVolume(m_ParentVolume * m_Volume);
}

void CSoundContainer::SetPitch(float pitch) {
    m_Pitch = pitch;
    for (const auto& child : m_Children) child->SetParentPitch(m_ParentPitch * m_Pitch);
}

void CSoundContainer::SetPan(float pan) {
    m_Pan = ClampSoundValue(pan, -1.0f, 1.0f);
    for (const auto& child : m_Children) child->SetParentPan(CombinePan(m_Pan, m_ParentPan));
}

void CSoundContainer::CollectLowSounds(std::vector<std::shared_ptr<ISoundLow>>& list) {
    for (const auto& child : m_Children) child->CollectLowSounds(list);
}

void CSoundContainer::CollectFileNames(std::vector<std::string>& list) const {
    for (const auto& child : m_Children) child->CollectFileNames(list);
}

void CSoundContainer::SetForcedEndTime(float time) {
    CContainerContent::SetForcedEndTime(time);
    for (const auto& child : m_Children) child->SetForcedEndTime(m_ForcedEndTime);
}

void CSoundContainer::SetFadeInTime(float time) {
    CContainerContent::SetFadeInTime(time);
    for (const auto& child : m_Children) child->SetFadeInTime(m_FadeInTime);
}

void CSoundContainer::SetFadeOutTime(float time) {
    CContainerContent::SetFadeOutTime(time);
    for (const auto& child : m_Children) child->SetFadeOutTime(m_FadeOutTime);
}

void CSoundContainer::FadeVolume(float volume, float time) {
    m_Modifiers.erase(
        std::remove_if(m_Modifiers.begin(), m_Modifiers.end(), [](const auto& m) { return !m || m->GetKind() == 0; }),
        m_Modifiers.end());
    m_Modifiers.push_back(std::make_shared<CSoundModifierFade>(this, m_Volume, volume, time));
}

void CSoundContainer::MovePan(float pan, float time) {
    m_Modifiers.erase(
        std::remove_if(m_Modifiers.begin(), m_Modifiers.end(), [](const auto& m) { return !m || m->GetKind() == 1; }),
        m_Modifiers.end());
    m_Modifiers.push_back(std::make_shared<CSoundModifierMovePan>(this, m_Pan, pan, time));
}

void CSoundContainer::StopLooping() {
    m_Looped = false;
    for (const auto& child : m_Children) child->StopLooping();
}

void CSoundContainer::Update(float frameTime) {
    for (size_t i = m_Modifiers.size(); i-- > 0;) {
        std::shared_ptr<CSoundModifier> modifier = m_Modifiers[i];
        if (!modifier->Update(frameTime)) m_Modifiers.erase(m_Modifiers.begin() + long(i));
    }
    m_Active = !m_Actions.empty();
    if (!m_Active) return;
    std::shared_ptr<CSoundAction> head = m_Actions.front();
    if (!head->Update(frameTime) && !m_Actions.empty() && m_Actions.front() == head) m_Actions.erase(m_Actions.begin());
    m_Active = !m_Actions.empty();
    if (!m_Active) ReplayIfLooped();
}

void CSoundContainer::LoadData() {
    for (const auto& child : m_Children) child->LoadData();
}

void CSoundContainer::UnloadData() {
    for (const auto& child : m_Children) child->UnloadData();
}

std::shared_ptr<CSoundContainer> CSoundContainer::MakeEmpty() const { return std::make_shared<CSoundContainer>(); }

void CSoundContainer::CopyContainerFrom(const CSoundContainer& source, bool withData) {
    CopySettingsFrom(source);
    m_DelayMin = source.m_DelayMin;
    m_DelayMax = source.m_DelayMax;
    m_WaitAfterMin = source.m_WaitAfterMin;
    m_WaitAfterMax = source.m_WaitAfterMax;
    for (const auto& child : source.m_Children) m_Children.push_back(child->Clone(withData));
}

std::shared_ptr<ISoundInstance> CSoundContainer::Clone(bool withData) const {
    std::shared_ptr<CSoundContainer> copy = MakeEmpty();
    copy->CopyContainerFrom(*this, withData);
    return copy;
}

bool CSoundContainer::Load(const IXMLNode& element) {
    if (m_LoadScope) return LoadTree(element);
    SSoundLoadScope scope{GetScriptName()};
    m_LoadScope = &scope;
    const bool loaded = LoadTree(element);
    m_LoadScope = nullptr;
    if (loaded) PushSettingsDown();
    return loaded;
}

bool CSoundContainer::LoadTree(const IXMLNode& element) {
    LoadCommon(element);
    const float delay = ReadSoundFloat(element, "Delay", 0.0f);
    m_DelayMin = ReadSoundFloat(element, "DelayMin", delay);
    m_DelayMax = std::max(m_DelayMin, ReadSoundFloat(element, "DelayMax", delay));
    const float wait = ReadSoundFloat(element, "WaitAfter", 0.0f);
    m_WaitAfterMin = ReadSoundFloat(element, "WaitAfterMin", wait);
    m_WaitAfterMax = std::max(m_WaitAfterMin, ReadSoundFloat(element, "WaitAfterMax", wait));
    m_Children.clear();
    // The script's outermost node is level 1, at depth 0.
    const uint32_t childLevel = uint32_t(m_Depth) + 2;
    for (int i = 0; i < element.GetChildCount(); ++i) {
        std::shared_ptr<IXMLNode> childElement = element.GetChild(i);
        if (!childElement) continue;
        const std::string name = childElement->GetName() ? childElement->GetName() : "";
        std::shared_ptr<CContainerContent> child = CreateNode(name, m_RootServices);
        if (!child) {
            Work(true, SoundFormat("Unknown container type '%s' found during load of sound script", name.c_str()));
            continue;
        }
        // Every level costs the load, and later each play and update, a few
        // frames of the stack.
        if (!IsNestingAllowed(childLevel)) {
            LogNestingTooDeep(__FILE__, __LINE__, "zk::CSoundContainer::Load",
                              m_LoadScope ? m_LoadScope->source : GetScriptName(), "sound containers",
                              "the sound is not loaded");
            return false;
        }
        child->SetDepth(uint16_t(m_Depth + 1));
        child->SetId(m_Id);
        child->SetFadeInTime(m_FadeInTime);
        child->SetFadeOutTime(m_FadeOutTime);
        child->SetForcedEndTime(m_ForcedEndTime);
        child->SetLoadScope(m_LoadScope);
        const bool loaded = child->Load(*childElement);
        child->SetLoadScope(nullptr);
        if (!loaded) return false;
        m_Children.push_back(child);
    }
    return true;
}

bool CSoundContainer::Save(IXMLNode& element) const {
    SaveCommon(element);
    element.SetAttribute("DelayMin", SoundFormat("%g", double(m_DelayMin)));
    element.SetAttribute("DelayMax", SoundFormat("%g", double(m_DelayMax)));
    element.SetAttribute("WaitAfterMin", SoundFormat("%g", double(m_WaitAfterMin)));
    element.SetAttribute("WaitAfterMax", SoundFormat("%g", double(m_WaitAfterMax)));
    for (const auto& child : m_Children) {
        std::shared_ptr<IXMLNode> node = element.AddChild();
        node->SetName(child->GetClassName());
        child->Save(*node);
    }
    return true;
}

void CSoundContainer::SetPaused(bool paused) {
    for (const auto& child : m_Children) child->SetPaused(paused);
}

void CSoundContainer::SetMasterVolume(float volume) {
    for (const auto& child : m_Children) child->SetMasterVolume(volume);
}

void CSoundContainer::SetId(int16_t id) {
    m_Id = id;
    for (const auto& child : m_Children) child->SetId(id);
}

void CSoundContainer::ReplayIfLooped() {
    if (m_Looped) Play();
}

void CSoundContainer::ExecutePlay() {
    Work(false, SoundFormat("CSoundContainer::ExecutePlay() on %d samples", int(m_Children.size())));
    for (const auto& child : m_Children) child->Play();
}

bool CSoundContainer::UpdateChildren(float frameTime) {
    bool any = false;
    for (const auto& child : m_Children) {
        child->Update(frameTime);
        any = child->IsActive() || any;
    }
    return any;
}

// Random containers

std::shared_ptr<CSoundContainer> CRandomContainer::MakeEmpty() const { return std::make_shared<CRandomContainer>(); }

void CRandomContainer::ExecutePlay() {
    if (m_Children.empty()) return;
    int total = 0;
    for (const auto& child : m_Children) total += std::max(child->GetWeight(), 0);
    if (total == 0) return;
    int r = Rand() % total;
    for (size_t i = 0; i < m_Children.size(); ++i) {
        const int weight = std::max(m_Children[i]->GetWeight(), 0);
        if (r < weight) {
            Work(false, SoundFormat("CRandomContainer::ExecutePlay() on random sample %d of %d , total weight = %d , "
                                    "sample weight = %d",
                                    int(i), int(m_Children.size()), total, weight));
            m_Children[i]->Play();
            return;
        }
        r -= weight;
    }
}

// Sequence containers

std::shared_ptr<CSoundContainer> CSequenceContainer::MakeEmpty() const {
    return std::make_shared<CSequenceContainer>();
}

void CSequenceContainer::Play() {
    if (m_Active) return;
    CSoundContainer::Play();
    m_NextIndex = 0;
    for (size_t i = 1; i < m_Children.size(); ++i) {
        QueuePlay();
        QueueWaitAfter();
    }
}

void CSequenceContainer::ExecutePlay() {
    if (m_NextIndex >= m_Children.size()) return;
    Work(false, SoundFormat("CSequenceContainer::ExecutePlay() on sample %d", int(m_NextIndex)));
    m_Children[m_NextIndex]->Play();
    ++m_NextIndex;
}

}  // namespace zk

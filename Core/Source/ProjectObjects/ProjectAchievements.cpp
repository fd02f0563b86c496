#include "Core/Source/ProjectObjects/ProjectAchievements.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/ProfileMonitor.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XmlDocument.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char* kPrimaryType = "Primary Type";
constexpr const char* kNotificationPositions = "Notification Positions";

std::shared_ptr<CDropDownList> NotificationPositionClasses() {
    return CreateClassDropDownList("CServiceNotificationPositionPair");
}
constexpr const char* kNotify = "zk::CProject_Achievements::Notify";
constexpr const char* kProcess = "zk::CProject_Achievements::ProcessQueue";

bool IsNeverWritten(const std::string& context) {
    return context.empty() || context == kDefaultAchievementContext || context == "__default";
}

// Every class a state file names must be one the game's own achievements
// file uses: a state file is player data and may not bring other objects in.
bool NamesOnlyKnownClasses(const IXMLNode& node, const std::vector<std::string>& allowed) {
    if (std::string(node.GetName()) == HierarchyXml::kObject) {
        const char* className = node.GetAttribute(HierarchyXml::kClassName);
        if (!className || std::find(allowed.begin(), allowed.end(), className) == allowed.end()) return false;
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (const IXMLNode* child = node.GetChildAt(i); child && !NamesOnlyKnownClasses(*child, allowed)) return false;
    return true;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CProject_Achievements, CProject_Hierarchy, kClassProject)

bool CProject_Achievements::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Achievements;
    FieldTable<C> fields(type);
    fields.Field(kPrimaryType, &C::m_PrimaryType);
    fields.Field("Keep Completed Global", &C::m_KeepCompletedGlobal)
        .Description("Check to keep completed achievement global.");
    fields.Plain("", kNotificationPositions, kFieldDropDown)
        .DropDown(&NotificationPositionClasses)
        .Description("Where native achievement notification should be presented.");
    return true;
}

CProject_Achievements::~CProject_Achievements() = default;

void CProject_Achievements::PublishGameTime(uint32_t milliseconds, bool allowAchievements, bool hasContent) {
    m_GameTime.store(milliseconds);
    m_AllowAchievements.store(allowAchievements);
    m_HasContent.store(hasContent);
}

void CProject_Achievements::Notify(const SAchievementEventInfo& event) {
    if (m_HasContent.load() && !m_AllowAchievements.load()) return;
    ScopedLock lock(queueLock);
    if (event.hasTime) {
        queue.push_back(event);
    } else {
        const bool hasContent = m_HasContent.load();
        if (!hasContent)
            LogWarning(__FILE__, __LINE__, kNotify, 0,
                       "Failed to get game content. Event time will be set to zero. This is acceptable only for "
                       "Enter Game event.");
        queue.emplace_back(event, hasContent ? static_cast<float>(m_GameTime.load()) * 0.001f : 0.0f);
    }
    // The event's text is built only for a log that takes traces.
    if (!event.delayed && LogTakes(LogKindTrace))
        LogTrace(__FILE__, __LINE__, kNotify, 0, "%s", SAchievementEventInfo::ToString(queue.back()).c_str());
}

size_t CProject_Achievements::GetQueuedCount() {
    ScopedLock lock(queueLock);
    return queue.size();
}

void CProject_Achievements::ProcessQueue() {
    if (std::shared_ptr<CProject> project = GetScene()) {
        std::shared_ptr<CProject_GameContent> content = project->GetGameContent();
        PublishGameTime(content ? content->GetGameTime() : 0, content ? content->GetAllowAchievements() : true,
                        content != nullptr);
    }
    RefreshContext();
    ScopedLock lock(queueLock);
    if (contextId.empty() || queue.empty()) {
        queue.clear();
        return;
    }
    std::deque<SAchievementEventInfo> pending;
    bool saveNeeded = false;
    bool changed = false;
    do {
        changed = false;
        // The whole queue is taken at once when nothing is left over from the
        // round before (every first round).
        if (pending.empty())
            pending.swap(queue);
        else
            for (SAchievementEventInfo& event : queue) pending.push_back(std::move(event));
        queue.clear();
        // Delayed events first; a queue already in that order (usually none
        // delayed) is not partitioned again, which would allocate a buffer.
        const auto isDelayed = [](const SAchievementEventInfo& event) { return event.delayed; };
        if (!std::is_partitioned(pending.begin(), pending.end(), isDelayed))
            std::stable_partition(pending.begin(), pending.end(), isDelayed);
        const size_t handledBefore = m_HandledCount;
        BroadcastQueue(pending, queue, saveNeeded, changed);
        // A container that reports a change without handling anything would
        // have the round repeat for ever; the rest waits for the next frame.
        if (changed && m_HandledCount == handledBefore) {
            LogWarning(__FILE__, __LINE__, kProcess, 0,
                       "Achievements: a round changed nothing it handled; %d events wait for the next frame",
                       static_cast<int>(pending.size() + queue.size()));
            break;
        }
    } while (changed);
    for (SAchievementEventInfo& event : pending) queue.push_back(std::move(event));
    if (saveNeeded) {
        m_SaveNeeded = true;
        SaveState();
    }
}

void CProject_Achievements::BroadcastQueue(std::deque<SAchievementEventInfo>& pending,
                                           std::deque<SAchievementEventInfo>& delayedOut, bool& saveNeeded,
                                           bool& changed) {
    while (!pending.empty()) {
        SAchievementEventInfo event = std::move(pending.front());
        pending.pop_front();
        if (!m_Container) {
            LogError(__FILE__, __LINE__, "zk::CProject_Achievements::BroadcastQueue", 0,
                     "Achievements: Context is set, but container is invalid. Event was missed.");
            continue;
        }
        const int result = m_Container->NotifyAchievements(event);
        if (result & CAchievementContainer::kSaveNeeded) saveNeeded = true;
        if (result & (CAchievementContainer::kHandled | CAchievementContainer::kHandledLater)) {
            ++m_HandledCount;
            if (LogTakes(LogKindTrace))
                LogTrace(__FILE__, __LINE__, kProcess, 0, event.delayed ? "Handling delayed %s" : "### Handling %s",
                         SAchievementEventInfo::ToString(event).c_str());
        } else {
            if (!event.delayed && LogTakes(LogKindTrace))
                LogTrace(__FILE__, __LINE__, kProcess, 0, "Delaying %s",
                         SAchievementEventInfo::ToString(event).c_str());
            event.delayed = true;
            delayedOut.push_back(std::move(event));
        }
        if (result & CAchievementContainer::kChanged) changed = true;
        if (changed && !delayedOut.empty()) return;
    }
}

std::string CProject_Achievements::GetContextId() const {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile || profile->GetName().empty()) return kDefaultAchievementContext;
    return profile->GetName();
}

void CProject_Achievements::RefreshContext() {
    const std::string id = GetContextId();
    if (id == contextId) return;
    SaveState();
    contextId.clear();
    if (stateHierarchy) stateHierarchy->Clear();
    contextId = id;
    LoadState();
    if (m_Container) m_Container->SyncAll();
}

void CProject_Achievements::ForgetContext() {
    contextId.clear();
    if (stateHierarchy) stateHierarchy->Clear();
    contextId.clear();
}

std::string CProject_Achievements::StateFileName(const std::string& id) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string name;
    for (unsigned char byte : id) {
        name += kDigits[byte >> 4];
        name += kDigits[byte & 15];
    }
    return name + ".ach";
}

std::string CProject_Achievements::StatePath() const {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    return manager ? manager->GetProfilesFolder() + StateFileName(contextId) : std::string();
}

void CProject_Achievements::SaveState() {
    std::shared_ptr<CProject> project = GetScene();
    if ((project && project->AreSavesDisabled()) || IsNeverWritten(contextId) || !m_Container || !stateHierarchy)
        return;
    const std::string path = StatePath();
    if (path.empty()) return;
    std::shared_ptr<IStream> memory = MemoryStream::Create(4096, true, "achievements");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    if (!writer || !stateHierarchy->SaveToXmlStream(writer)) {
        LogError(__FILE__, __LINE__, "zk::CProject_Achievements::SaveState", 0, "Can't write achievements of %s",
                 path.c_str());
        return;
    }
    const std::string bytes(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    // The previous file and its backup stay when the new one cannot be written.
    if (!ProfileFiles::WriteReplacing(path, bytes)) {
        LogError(__FILE__, __LINE__, "zk::CProject_Achievements::SaveState", 0, "Can't write achievements file %s",
                 path.c_str());
        return;
    }
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (!manager || manager->AreBackupsEnabled()) {
        if (!ProfileFiles::WriteReplacing(path + ".bak", bytes))
            LogError(__FILE__, __LINE__, "zk::CProject_Achievements::SaveState", 0,
                     "Can't write achievements backup %s.bak", path.c_str());
    } else {
        ProfileFiles::Remove(path + ".bak");
    }
    m_SaveNeeded = false;
}

bool CProject_Achievements::LoadStateFile(const std::string& path) {
    std::string bytes;
    if (!ProfileFiles::ReadAll(path, bytes)) return false;
    SXmlDocument document;
    if (!ParseXmlDocument(bytes.data(), bytes.size(), document) || !document.root) {
        LogWarning(__FILE__, __LINE__, "zk::CProject_Achievements::LoadState", 0, "Achievements file %s: %s",
                   path.c_str(), document.error.c_str());
        return false;
    }
    if (!NamesOnlyKnownClasses(*document.root, m_AllowedClasses)) {
        LogError(__FILE__, __LINE__, "zk::CProject_Achievements::LoadState", 0,
                 "Achievements file %s names classes that are not achievements; refused", path.c_str());
        return false;
    }
    // A document without the state's objects is no state.
    stateHierarchy->Clear();
    if (!stateHierarchy->LoadHierarchyFromNode(document.root, true) || !stateHierarchy->HasRoot()) {
        LogWarning(__FILE__, __LINE__, "zk::CProject_Achievements::LoadState", 0,
                   "Achievements file %s holds no achievements", path.c_str());
        stateHierarchy->Clear();
        return false;
    }
    if (m_KeepCompletedGlobal && m_Container) m_Container->RestoreGlobalCompletion();
    return true;
}

void CProject_Achievements::LoadState() {
    if (contextId.empty() || !stateHierarchy) return;
    const std::string path = StatePath();
    if (!path.empty() && (LoadStateFile(path) || LoadStateFile(path + ".bak"))) return;
    LoadDefaultState();
}

void CProject_Achievements::LoadDefaultState() {
    if (!stateHierarchy) return;
    stateHierarchy->Clear();
    if (!m_DefaultState.empty()) {
        SXmlDocument document;
        if (ParseXmlDocument(m_DefaultState.data(), m_DefaultState.size(), document))
            stateHierarchy->LoadHierarchyFromNode(document.root, true);
    }
    if (m_KeepCompletedGlobal && m_Container) m_Container->RestoreGlobalCompletion();
}

void CProject_Achievements::BeforeLoadWithProject(CProject& project) {
    project.SetAchievements(rtti_pointer_cast<CProject_Achievements>(GetSelf()));
}

void CProject_Achievements::OnLoadedWithProject(CProject&, const std::shared_ptr<CHierarchy>& hierarchy) {
    SetStateHierarchy(hierarchy);
}

void CProject_Achievements::SetStateHierarchy(std::shared_ptr<CHierarchy> hierarchy) {
    stateHierarchy = std::move(hierarchy);
    m_AllowedClasses = {CAchievementContainer::GetStaticTypeInfo()->GetName()};
    m_DefaultState.clear();
    if (!stateHierarchy) return;
    // The node's own file is the default state and names the classes a state
    // file may hold.
    std::vector<HierarchyObjectPtr> all;
    stateHierarchy->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object))
            if (std::find(m_AllowedClasses.begin(), m_AllowedClasses.end(), held->GetClassName()) ==
                m_AllowedClasses.end())
                m_AllowedClasses.push_back(held->GetClassName());
    std::shared_ptr<IStream> memory = MemoryStream::Create(4096, true, "default achievements");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    if (writer && stateHierarchy->SaveToXmlStream(writer))
        m_DefaultState.assign(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
}

void CProject_Achievements::Initialize() {
    if (!profileMonitor) {
        profileMonitor = std::make_shared<ProfileMonitor>(this);
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->AddMonitor(profileMonitor);
    }
    ApplyNotificationPositions();
}

void CProject_Achievements::Uninitialize() {
    CProject_Hierarchy::Uninitialize();
    if (profileMonitor) {
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->RemoveMonitor(profileMonitor);
        profileMonitor.reset();
    }
}

void CProject_Achievements::OnCreate(bool loading) {
    CProject_Hierarchy::OnCreate(loading);
    previousPrimaryType = m_PrimaryType;
    if (!loading) Initialize();
}

void CProject_Achievements::OnLoad() {
    CProject_Hierarchy::OnLoad();
    previousPrimaryType = m_PrimaryType;
    Initialize();
}

void CProject_Achievements::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field->GetName() == kPrimaryType && m_PrimaryType != previousPrimaryType) {
        const int32_t value = m_PrimaryType;
        m_PrimaryType = previousPrimaryType;
        SaveState();
        contextId.clear();
        if (stateHierarchy) stateHierarchy->Clear();
        m_PrimaryType = value;
        previousPrimaryType = value;
        contextId = GetContextId();
        LoadState();
        if (m_Container) m_Container->SyncAll();
    }
    if (field && field->GetName() == kNotificationPositions) ApplyNotificationPositions();
    CProject_Hierarchy::OnPropertyChange(field);
}

}  // namespace zk

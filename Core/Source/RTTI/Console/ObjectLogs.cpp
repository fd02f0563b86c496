// Diagnostic logs about reflected objects and classes: one object's own log,
// and the registry-wide lists of created and live instances.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {
namespace {

const char kObjectLogsSource[] = "Core/Source/RTTI/Console/ObjectLogs";

// Every registered class for which count answers non-zero, most first.
template <class Count>
std::vector<ClassTypeInfoPtr> ClassesByCount(Count count) {
    std::vector<ClassTypeInfoPtr> classes;
    const size_t total = CRTTISystem::GetTypeCount();
    for (size_t i = 0; i < total; ++i) {
        std::shared_ptr<CTypeInfo> type = CRTTISystem::GetTypeAt(i);
        if (!type || !type->IsClass()) continue;
        ClassTypeInfoPtr classType = std::static_pointer_cast<CClassTypeInfo>(type);
        if (count(*classType) != 0) classes.push_back(classType);
    }
    std::stable_sort(classes.begin(), classes.end(),
                     [&](const ClassTypeInfoPtr& a, const ClassTypeInfoPtr& b) { return count(*a) > count(*b); });
    return classes;
}

}  // namespace

void CRttiClass::log(const std::string&) {
    const char* function = "zk::CRttiClass::log";
    const std::string guid = GuidToString(m_Guid);
    LogMessage(kObjectLogsSource, __LINE__, function, 0, "Log for object '%s':", GetName().c_str());
    LogMessage(kObjectLogsSource, __LINE__, function, 0, "   Class: %s", GetClassName().c_str());
    LogMessage(kObjectLogsSource, __LINE__, function, 0, "   Guid: %s", guid.c_str());
    LogMessage(kObjectLogsSource, __LINE__, function, 0, "   Flags: 0x%08X", m_Flags);
    LogMessage(kObjectLogsSource, __LINE__, function, 0, "   Bool Fields: 0x%08X", m_BoolFields);
}

void CRTTISystem::LogCreatedInfo() {
    const auto created = [](const CClassTypeInfo& type) { return type.GetCreatedCount(); };
    const std::vector<ClassTypeInfoPtr> classes = ClassesByCount(created);
    for (size_t i = 0; i < classes.size(); ++i)
        LogWarning(kObjectLogsSource, __LINE__, "zk::CRTTISystem::LogCreatedInfo", 0,
                   "  [%03d] %03d total instances of '%s' created", static_cast<int>(i), classes[i]->GetCreatedCount(),
                   classes[i]->GetName().c_str());
}

void CRTTISystem::LogInstancesInfo() {
    const char* function = "zk::CRTTISystem::LogInstancesInfo";
    const auto live = [](const CClassTypeInfo& type) { return type.GetLiveCount(); };
    const std::vector<ClassTypeInfoPtr> classes = ClassesByCount(live);
    int64_t totalCount = 0;
    int64_t totalBytes = 0;
    for (size_t i = 0; i < classes.size(); ++i) {
        const int64_t count = classes[i]->GetLiveCount();
        const int64_t bytes = count * classes[i]->GetSize();
        const bool small = bytes <= 4096;
        LogWarning(kObjectLogsSource, __LINE__, function, 0, "  [%03d] %03d active instances of '%s' ( %d %s )",
                   static_cast<int>(i), static_cast<int>(count), classes[i]->GetName().c_str(),
                   static_cast<int>(small ? bytes : bytes / 1024), small ? "B" : "KB");
        totalCount += count;
        totalBytes += bytes;
    }
    LogWarning(kObjectLogsSource, __LINE__, function, 0, "There are %d total instances created , mem usage %d KB",
               static_cast<int>(totalCount), static_cast<int>(totalBytes / 1024));
}

}  // namespace zk

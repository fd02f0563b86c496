// The event reporter's fragments and path splitting.

#include "Core/Source/EventReporter/EventReporter.h"

namespace zk {

std::string CEventReporter::ShortenSavePath(const std::string& path) { return path; }
CEventReporter::SPathParts CEventReporter::SplitPath(const std::string& path) { return {path, {}}; }
std::string CEventReporter::EventFragment(const std::string&, int32_t) { return {}; }
std::string CEventReporter::PathFragment(const std::string&, const std::string*, int32_t) { return {}; }
std::string CEventReporter::DataFragment(const std::string&, const std::string*, int32_t, int32_t) { return {}; }
std::string CEventReporter::DataFragment(const std::string&, const SPathParts&, int32_t, int32_t) { return {}; }

}  // namespace zk

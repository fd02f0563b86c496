#pragma once
// Reports of a game content's life to the feature pack's event reporter:
// opened, completed, closed; and the opening of the options screen. Without a pack or its reporter they do nothing.

#include <memory>
#include <string>

namespace zk {

class IFeaturePackEventReporter;

// Empty without an engine root, a feature pack or its reporter.
std::shared_ptr<IFeaturePackEventReporter> GetFeaturePackEventReporter();
void ReportGameContentOpened(int kind, const std::string& name);
void ReportGameContentCompleted(int kind, const std::string& name);
void ReportGameContentClosed(int kind, const std::string& name);
// The options screen was opened.
void ReportOptionsOpened();

}  // namespace zk

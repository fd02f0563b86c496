#include "Core/Source/Services/GameContentReports.h"

#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"

namespace zk {

std::shared_ptr<IFeaturePackEventReporter> GetFeaturePackEventReporter() {
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    return pack ? pack->GetEventReporter() : nullptr;
}

void ReportGameContentOpened(int kind, const std::string& name) {
    if (std::shared_ptr<IFeaturePackEventReporter> reporter = GetFeaturePackEventReporter())
        reporter->ReportGameContentOpened(kind, name);
}

void ReportGameContentCompleted(int kind, const std::string& name) {
    if (std::shared_ptr<IFeaturePackEventReporter> reporter = GetFeaturePackEventReporter())
        reporter->ReportGameContentCompleted(kind, name);
}

void ReportGameContentClosed(int kind, const std::string& name) {
    if (std::shared_ptr<IFeaturePackEventReporter> reporter = GetFeaturePackEventReporter())
        reporter->ReportGameContentClosed(kind, name);
}

void ReportOptionsOpened() {
    if (std::shared_ptr<IFeaturePackEventReporter> reporter = GetFeaturePackEventReporter())
        reporter->ReportOptionsOpened();
}

}  // namespace zk

#include "Core/Source/Services/GameContentReports.h"

#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/FeaturePackServices.h"

namespace zk {

std::shared_ptr<IFeaturePackEventReporter> GetFeaturePackEventReporter() {
    IMorl* root = GetEngineRoot();
    std::shared_ptr<IFeaturePack> pack = root ? root->GetFeaturePack() : nullptr;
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

}  // namespace zk

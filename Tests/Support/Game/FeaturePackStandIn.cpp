#include "Tests/Support/Game/FeaturePackStandIn.h"

#include "Core/Source/Morl.h"

namespace projecttest {

void ContentReporter::Note(const char* what, int kind, const std::string& name) {
    lines.push_back(std::string(what) + " " + std::to_string(kind) + " " + name);
}

std::shared_ptr<zk::IFeaturePackService> ReportingPack::GetSocialService(int serviceId) {
    return serviceId == kStoreServiceId ? store : nullptr;
}

PackInstalled::PackInstalled(std::shared_ptr<zk::IFeaturePack> pack) : m_Previous(zk::CMorl::Morl()->GetFeaturePack()) {
    zk::CMorl::Morl()->SetFeaturePack(std::move(pack));
}

PackInstalled::~PackInstalled() { zk::CMorl::Morl()->SetFeaturePack(m_Previous); }

}  // namespace projecttest

#pragma once
// A feature pack standing in for a platform's: it notes the contents the
// game reports opened, completed and closed, and the notification positions
// its one social service "store" (id 4) is given.

#include "Core/Source/Services/FeaturePackServices.h"
#include "Tests/Support/Core/QuietFeaturePack.h"

#include <memory>
#include <string>
#include <vector>

namespace projecttest {

class ReportingService : public zk::IFeaturePackService {
public:
    void SetNotificationPosition(int position) override { positions.push_back(position); }
    std::vector<int> positions;
};

// Notes "<what> <kind> <name>" per content report.
class ContentReporter : public ZarnelTest::QuietEventReporter {
public:
    void ReportGameContentOpened(int kind, const std::string& name) override { Note("opened", kind, name); }
    void ReportGameContentClosed(int kind, const std::string& name) override { Note("closed", kind, name); }
    void ReportGameContentCompleted(int kind, const std::string& name) override { Note("completed", kind, name); }
    void Note(const char* what, int kind, const std::string& name);
    std::vector<std::string> lines;
};

class ReportingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IFeaturePackEventReporter> GetEventReporter() override { return reporter; }
    static constexpr int kStoreServiceId = 4;
    std::shared_ptr<zk::IFeaturePackService> GetSocialService(int serviceId) override;
    std::shared_ptr<ContentReporter> reporter = std::make_shared<ContentReporter>();
    std::shared_ptr<ReportingService> store = std::make_shared<ReportingService>();
};

// Installs the pack in the engine root for the length of a test.
class PackInstalled {
public:
    explicit PackInstalled(std::shared_ptr<zk::IFeaturePack> pack);
    ~PackInstalled();
    PackInstalled(const PackInstalled&) = delete;
    PackInstalled& operator=(const PackInstalled&) = delete;

private:
    std::shared_ptr<zk::IFeaturePack> m_Previous;
};

}  // namespace projecttest

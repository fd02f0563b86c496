#pragma once
// A feature pack and an event reporter that offer nothing and note nothing:
// the base of the stand-ins tests install in the engine root, which override
// only the services or reports they are about.

#include "Core/Source/Services/FeaturePackServices.h"

#include <memory>
#include <string>

namespace ZarnelTest {

class QuietEventReporter : public zk::IFeaturePackEventReporter {
public:
    void ReportGameContentOpened(int, const std::string&) override {}
    void StopTimedPlayReport(int, const std::string&) override {}
    void StartTimedPlayReport(int, const std::string&) override {}
    void ReportGameContentClosed(int, const std::string&) override {}
    void ReportGameContentCompleted(int, const std::string&) override {}
    void OnEnterBackground() override {}
    void OnEnterForeground() override {}
    void CommitEventTracking() override {}
    bool IsOverlayShown() override { return false; }
    void HideOverlay() override {}
};

class QuietFeaturePack : public zk::IFeaturePack {
public:
    void OnApplicationActivated() override {}
    void OnApplicationDeactivated() override {}
    void Update() override {}
    std::shared_ptr<zk::IFeaturePackService> GetService(int, int) override { return nullptr; }
    std::shared_ptr<zk::IGameEventReporter> GetGameEventReporter() override { return nullptr; }
};

}  // namespace ZarnelTest

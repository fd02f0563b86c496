#pragma once
// The host base every host builds on: it keeps the six names and folders the
// engine hands it or asks for, and answers every other operation with the
// interface's default. Used alone it is a windowless host (window mode 4),
// which is what tools and tests run the engine with.

#include "ZarnelKernel/Source/Platform/Host.h"

#include <string>

namespace ZK_NS {

template <typename Interface = IHost>
class BaseHost : public Interface {
public:
    void SetApplicationId(const std::string& id) override { m_ApplicationId = id; }
    void SetProductName(const std::string& name) override { m_ProductName = name; }
    void SetCompanyName(const std::string& name) override { m_CompanyName = name; }
    std::string GetApplicationId() override { return m_ApplicationId; }
    std::string GetProductName() override { return m_ProductName; }
    std::string GetCompanyName() override { return m_CompanyName; }

    void SetDataPath(const std::string& path) override { m_DataPath = path; }
    std::string GetDataPath() override { return m_DataPath; }
    void SetCachePath(const std::string& path) override { m_CachePath = path; }
    std::string GetCachePath() override { return m_CachePath; }
    void SetApplicationPath(const std::string& path) override { m_ApplicationPath = path; }
    std::string GetApplicationPath() override { return m_ApplicationPath; }

private:
    std::string m_ApplicationId;
    std::string m_ProductName;
    std::string m_CompanyName;
    std::string m_DataPath;
    std::string m_CachePath;
    std::string m_ApplicationPath;
};

}  // namespace ZK_NS

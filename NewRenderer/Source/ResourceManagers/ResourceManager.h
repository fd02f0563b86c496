#pragma once
// Shared resources by name: one resource per name for the whole run, under
// one lock that the same thread may take again. Callers lower-case names
// before they ask (the facade's lookups do).

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zk {

template <class T>
class CResourceManager {
public:
    CResourceManager() = default;
    CResourceManager(const CResourceManager&) = delete;
    CResourceManager& operator=(const CResourceManager&) = delete;

    virtual void ReleaseAll() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources) resource->Release();
    }
    virtual void CaptureAll() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources) resource->Capture();
    }
    virtual ~CResourceManager() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources)
            if (resource->IsCaptured())
                RendererLog(3, __FILE__, __LINE__, "CResourceManager::~CResourceManager",
                            "Resource %s is still in use!", name.c_str());
    }
    virtual std::shared_ptr<T> Create(const std::string& name) = 0;
    virtual std::shared_ptr<T> CreateEmpty() { return nullptr; }
    virtual std::shared_ptr<T> Get(const std::string& name) { return Find(Normalize(name)); }
    virtual std::shared_ptr<T> Find(const std::string& name) {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        auto found = m_Resources.find(name);
        return found == m_Resources.end() ? nullptr : found->second;
    }

    static std::string Normalize(const std::string& name) {
        std::string lower = name;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }

    std::shared_ptr<T> GetOrCreate(const std::string& name) {
        if (name.empty()) return nullptr;
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (std::shared_ptr<T> found = Find(name)) return found;
        std::shared_ptr<T> resource = Create(name);
        if (!resource) resource = CreateEmpty();
        if (!resource) return nullptr;
        m_Resources.emplace(name, resource);
        return resource;
    }
    std::shared_ptr<T> GetAndCapture(const std::string& name) {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        std::shared_ptr<T> resource = GetOrCreate(name);
        return resource ? resource->CaptureShared() : nullptr;
    }
    void CollectGarbage() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto it = m_Resources.begin(); it != m_Resources.end();)
            it = it->second->IsCaptured() ? std::next(it) : m_Resources.erase(it);
    }
    // Device data again for every resource somebody holds (after a reset).
    void ReloadCaptured() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources)
            if (resource->IsCaptured()) resource->Capture();
    }
    void RefreshCaptured() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources)
            if (resource->IsCaptured()) resource->OnRefresh();
    }
    // The callback must not add or remove resources.
    template <class F>
    void ForEach(F&& callback) {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        for (auto& [name, resource] : m_Resources) callback(*resource);
    }
    size_t GetCount() {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        return m_Resources.size();
    }

protected:
    std::recursive_mutex m_Lock;
    std::unordered_map<std::string, std::shared_ptr<T>> m_Resources;
};

}  // namespace zk

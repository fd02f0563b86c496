#pragma once
// The background loader and saver: a hierarchy load (from a file or a
// stream), a resource load or a hierarchy save runs on a thread of its own
// while the main thread keeps running frames. One job runs at a time; a
// request made while a job runs blocks its caller until that job has ended
// (there is no queue), so callers that must not block ask IsBusy first.

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class IHierarchyObject;
class IIOManager;

// Told about load jobs (saves are not reported). OnLoadStarted and
// OnLoadStartFailed run on the requesting thread, OnLoadFinished on the
// loader thread.
class IIOManagerListener {
public:
    virtual ~IIOManagerListener() = default;
    virtual void OnLoadStarted(const std::shared_ptr<IIOManager>& manager) = 0;
    virtual void OnLoadStartFailed(const std::shared_ptr<IIOManager>& manager) = 0;
    // succeeded: what the hierarchy's own operation answered.
    virtual void OnLoadFinished(const std::shared_ptr<IIOManager>& manager, bool succeeded) = 0;
};

class IIOManager {
public:
    virtual ~IIOManager() = default;
    // Each answers whether the job's thread started, not whether the load
    // or save succeeded.
    virtual bool LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                const std::shared_ptr<IStreamReader>& stream,
                                const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual bool Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path,
                      const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual bool LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                const std::shared_ptr<IStreamReader>& stream, bool flag) = 0;
    virtual bool Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path, bool flag) = 0;
    virtual bool LoadResources(const std::shared_ptr<CHierarchy>& hierarchy) = 0;
    virtual bool Save(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamWriter>& stream) = 0;
    virtual bool IsBusy() = 0;
    virtual void WaitForIdle() = 0;
    // Listeners are changed only while no job runs.
    virtual void AddListener(const std::shared_ptr<IIOManagerListener>& listener) = 0;
    virtual void RemoveListener(const std::shared_ptr<IIOManagerListener>& listener) = 0;
    virtual void RemoveAllListeners() = 0;
};

class CIOManager : public IIOManager, public std::enable_shared_from_this<CIOManager> {
public:
    // Kinds of load jobs.
    enum ELoadKind : int {
        kLoadPathWithFlag = 0,
        kLoadStreamWithFlag = 1,
        kLoadPathUnderObject = 2,
        kLoadStreamUnderObject = 3,
        kLoadResources = 4,
    };

    // The living manager, or a new one that becomes the living one.
    static std::shared_ptr<CIOManager> GetInstance();

    ~CIOManager() override;
    CIOManager(const CIOManager&) = delete;
    CIOManager& operator=(const CIOManager&) = delete;

    bool LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamReader>& stream,
                        const std::shared_ptr<IHierarchyObject>& object) override;
    bool Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path,
              const std::shared_ptr<IHierarchyObject>& object) override;
    bool LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamReader>& stream,
                        bool flag) override;
    bool Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path, bool flag) override;
    bool LoadResources(const std::shared_ptr<CHierarchy>& hierarchy) override;
    bool Save(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamWriter>& stream) override;
    bool IsBusy() override;
    void WaitForIdle() override;
    void AddListener(const std::shared_ptr<IIOManagerListener>& listener) override;
    void RemoveListener(const std::shared_ptr<IIOManagerListener>& listener) override;
    void RemoveAllListeners() override;

    struct SIORequest;
    struct SSaveRequest;

private:
    CIOManager();
    bool RequestLoad(int kind, const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path,
                     const std::shared_ptr<IStreamReader>& stream, const bool* flag,
                     const std::shared_ptr<IHierarchyObject>& object);
    bool StartLoad(SIORequest& request);
    bool StartSave(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamWriter>& stream);
    static int32_t LoaderThreadBody(void* argument, Thread* thread);
    static int32_t SaverThreadBody(void* argument, Thread* thread);

    Thread m_LoaderThread;
    Thread m_SaverThread;
    // A job can end (and the next requester start another) before Start has
    // returned to the requester that began it; restarting a thread object
    // waits until its previous Start is complete.
    Mutex m_StartLock;
    // Auto-reset; signalled exactly while no job runs.
    Event m_Idle;
    std::vector<std::shared_ptr<IIOManagerListener>> m_Listeners;
};

}  // namespace zk

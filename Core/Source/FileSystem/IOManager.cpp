// Jobs meet their threads through a request that the requester keeps alive
// until the thread has copied it: the thread sets the request's "taken"
// event, and only then does the requester return (and free the request).
// Both sides hold the event itself, so that it outlives the signalling even
// when the requester wakes and returns while Set is still running.

#include "Core/Source/FileSystem/IOManager.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Services/ServiceTable.h"

#include <algorithm>
#include <mutex>

namespace zk {

namespace {

std::shared_ptr<Event> MakeTakenEvent() {
    auto event = std::make_shared<Event>();
    event->Create(true, false);
    return event;
}

}  // namespace

struct CIOManager::SIORequest {
    int kind = kLoadPathWithFlag;
    std::shared_ptr<CIOManager> manager;
    std::shared_ptr<CHierarchy> hierarchy;
    std::string path;
    std::shared_ptr<IStreamReader> stream;
    const bool* flag = nullptr;
    std::shared_ptr<IHierarchyObject> object;
    // Set by the thread once it has copied everything.
    std::shared_ptr<Event> taken = MakeTakenEvent();
};

struct CIOManager::SSaveRequest {
    std::shared_ptr<CIOManager> manager;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<IStreamWriter> stream;
    std::shared_ptr<Event> taken = MakeTakenEvent();
};

CIOManager::CIOManager() { m_Idle.Create(false, true); }

CIOManager::~CIOManager() { m_Idle.Close(); }

std::shared_ptr<CIOManager> CIOManager::GetInstance() {
    return LivingService<CIOManager>(&SServiceTable::livingIOManager,
                                     [] { return std::shared_ptr<CIOManager>(new CIOManager()); });
}

bool CIOManager::LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                const std::shared_ptr<IStreamReader>& stream,
                                const std::shared_ptr<IHierarchyObject>& object) {
    return RequestLoad(kLoadStreamUnderObject, hierarchy, std::string(), stream, nullptr, object);
}

bool CIOManager::Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path,
                      const std::shared_ptr<IHierarchyObject>& object) {
    return RequestLoad(kLoadPathUnderObject, hierarchy, path, nullptr, nullptr, object);
}

bool CIOManager::LoadFromStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                const std::shared_ptr<IStreamReader>& stream, bool flag) {
    return RequestLoad(kLoadStreamWithFlag, hierarchy, std::string(), stream, &flag, nullptr);
}

bool CIOManager::Load(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path, bool flag) {
    return RequestLoad(kLoadPathWithFlag, hierarchy, path, nullptr, &flag, nullptr);
}

bool CIOManager::LoadResources(const std::shared_ptr<CHierarchy>& hierarchy) {
    return RequestLoad(kLoadResources, hierarchy, std::string(), nullptr, nullptr, nullptr);
}

bool CIOManager::RequestLoad(int kind, const std::shared_ptr<CHierarchy>& hierarchy, const std::string& path,
                             const std::shared_ptr<IStreamReader>& stream, const bool* flag,
                             const std::shared_ptr<IHierarchyObject>& object) {
    // Taking the idle event makes this caller the owner of the manager
    // until the job's thread signals it again.
    m_Idle.Wait();
    SIORequest request;
    request.kind = kind;
    request.manager = shared_from_this();
    request.hierarchy = hierarchy;
    request.path = path;
    request.stream = stream;
    request.flag = flag;
    request.object = object;
    return StartLoad(request);
}

bool CIOManager::StartLoad(SIORequest& request) {
    if (!request.hierarchy) {
        m_Idle.Set();
        return false;
    }
    std::shared_ptr<IIOManager> manager = request.manager;
    for (const std::shared_ptr<IIOManagerListener>& listener : m_Listeners) listener->OnLoadStarted(manager);
    bool started = false;
    {
        ScopedLock lock(m_StartLock);
        m_LoaderThread.Close();
        started = m_LoaderThread.Start(&CIOManager::LoaderThreadBody, 1024 * 1024, &request);
    }
    if (started) {
        request.taken->Wait();
        return true;
    }
    for (const std::shared_ptr<IIOManagerListener>& listener : m_Listeners) listener->OnLoadStartFailed(manager);
    m_Idle.Set();
    return false;
}

int32_t CIOManager::LoaderThreadBody(void* argument, Thread* thread) {
    SIORequest& request = *static_cast<SIORequest*>(argument);
    std::shared_ptr<CIOManager> manager = request.manager;
    std::shared_ptr<CHierarchy> hierarchy = request.hierarchy;
    const int kind = request.kind;
    const std::string path = request.path;
    std::shared_ptr<IStreamReader> stream = request.stream;
    std::shared_ptr<IHierarchyObject> object = request.object;
    const bool flag = request.flag ? *request.flag : false;
    std::shared_ptr<Event> taken = request.taken;
    thread->SetName("Loader thread");
    taken->Set();  // the request is not touched from here on

    bool succeeded = false;
    switch (kind) {
        case kLoadPathWithFlag:
            succeeded = hierarchy->Load(path, flag);
            break;
        case kLoadStreamWithFlag:
            succeeded = stream && hierarchy->LoadHierarchyFromStream(stream, flag);
            break;
        case kLoadPathUnderObject:
            succeeded = hierarchy->Load(path, object);
            break;
        case kLoadStreamUnderObject:
            succeeded = stream && hierarchy->LoadObjectsFromPlainStream(stream, object);
            break;
        case kLoadResources:
            hierarchy->LoadResources();
            succeeded = true;
            break;
        default:
            break;
    }

    // The job's references go before the manager turns idle: whoever waits
    // for idle may then release the hierarchy or read the file at once.
    hierarchy.reset();
    stream.reset();
    object.reset();
    std::shared_ptr<IIOManager> asInterface = manager;
    for (const std::shared_ptr<IIOManagerListener>& listener : manager->m_Listeners)
        listener->OnLoadFinished(asInterface, succeeded);
    manager->m_Idle.Set();
    return succeeded ? 0 : 1;
}

bool CIOManager::Save(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamWriter>& stream) {
    m_Idle.Wait();
    return StartSave(hierarchy, stream);
}

bool CIOManager::StartSave(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<IStreamWriter>& stream) {
    if (!hierarchy || !stream) {
        m_Idle.Set();
        return false;
    }
    SSaveRequest request;
    request.manager = shared_from_this();
    request.hierarchy = hierarchy;
    request.stream = stream;
    bool started = false;
    {
        ScopedLock lock(m_StartLock);
        m_SaverThread.Close();
        started = m_SaverThread.Start(&CIOManager::SaverThreadBody, 1024 * 1024, &request);
    }
    if (!started) {
        m_Idle.Set();
        return false;
    }
    request.taken->Wait();
    return true;
}

int32_t CIOManager::SaverThreadBody(void* argument, Thread* thread) {
    SSaveRequest& request = *static_cast<SSaveRequest*>(argument);
    std::shared_ptr<CIOManager> manager = request.manager;
    std::shared_ptr<CHierarchy> hierarchy = request.hierarchy;
    std::shared_ptr<IStreamWriter> stream = request.stream;
    std::shared_ptr<Event> taken = request.taken;
    thread->SetName("Saver thread");
    taken->Set();
    const bool succeeded = hierarchy->SaveToStream(stream);
    hierarchy.reset();
    stream.reset();
    manager->m_Idle.Set();
    return succeeded ? 0 : 1;
}

bool CIOManager::IsBusy() {
    if (m_Idle.WaitFor(0) == WaitResult::Signalled) {
        m_Idle.Set();
        return false;
    }
    return true;
}

void CIOManager::WaitForIdle() {
    m_Idle.Wait();
    m_Idle.Set();
}

void CIOManager::AddListener(const std::shared_ptr<IIOManagerListener>& listener) {
    if (!listener) return;
    if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void CIOManager::RemoveListener(const std::shared_ptr<IIOManagerListener>& listener) {
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

void CIOManager::RemoveAllListeners() { m_Listeners.clear(); }

}  // namespace zk

// The list of the features that answer a 2D scene's view-gesture questions.

#include "Core/Source/Objects/SceneViewQueries.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <mutex>

namespace zk {
namespace {

using QueriesVector = std::vector<std::shared_ptr<ISceneViewQueries>>;

// Copy on write: a registration makes a new list, so a gesture's walk holds
// the list it started with and allocates nothing.
struct SQueriesList {
    std::mutex lock;
    std::shared_ptr<const QueriesVector> entries = std::make_shared<const QueriesVector>();
};

SQueriesList& QueriesList() {
    static SQueriesList list;
    return list;
}

}  // namespace

void CSceneViewQueries::Register(const std::shared_ptr<ISceneViewQueries>& queries) {
    if (!queries) return;
    SQueriesList& list = QueriesList();
    std::lock_guard<std::mutex> guard(list.lock);
    auto entries = std::make_shared<QueriesVector>(*list.entries);
    entries->push_back(queries);
    list.entries = std::move(entries);
}

void CSceneViewQueries::Unregister(const ISceneViewQueries* queries) {
    SQueriesList& list = QueriesList();
    std::lock_guard<std::mutex> guard(list.lock);
    auto entries = std::make_shared<QueriesVector>(*list.entries);
    std::erase_if(*entries,
                  [queries](const std::shared_ptr<ISceneViewQueries>& entry) { return entry.get() == queries; });
    list.entries = std::move(entries);
}

std::shared_ptr<const std::vector<std::shared_ptr<ISceneViewQueries>>> CSceneViewQueries::GetAll() {
    SQueriesList& list = QueriesList();
    std::lock_guard<std::mutex> guard(list.lock);
    return list.entries;
}

std::shared_ptr<CHierarchyObject2D> CSceneViewQueries::FindInventoryBar() {
    const auto all = GetAll();
    for (const std::shared_ptr<ISceneViewQueries>& queries : *all)
        if (std::shared_ptr<CHierarchyObject2D> bar = queries->GetInventoryBar()) return bar;
    return nullptr;
}

CSceneViewQueriesRegistration::CSceneViewQueriesRegistration(std::shared_ptr<ISceneViewQueries> queries)
    : m_Queries(std::move(queries)) {
    CSceneViewQueries::Register(m_Queries);
}

CSceneViewQueriesRegistration::~CSceneViewQueriesRegistration() { CSceneViewQueries::Unregister(m_Queries.get()); }

}  // namespace zk

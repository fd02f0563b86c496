#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"

#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationsTestMapGenerator, CGameObject, 0)

bool CLocationsTestMapGenerator::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CLocationsTestMapGenerator::Activate() {}
std::vector<std::shared_ptr<CProject_Location>> CLocationsTestMapGenerator::ListLocations() const { return {}; }
int32_t CLocationsTestMapGenerator::GetColumns() const { return 0; }
void CLocationsTestMapGenerator::Build() {}
void CLocationsTestMapGenerator::Refresh() {}
std::string CLocationsTestMapGenerator::ChapterOf(const CProject_Location& /*location*/) { return {}; }
void CLocationsTestMapGenerator::CreateEntry(const std::shared_ptr<CWidget>& /*anchor*/,
                                             const std::shared_ptr<CProject_Location>& /*location*/,
                                             const vec2& /*position*/, float /*width*/) {}

}  // namespace zk

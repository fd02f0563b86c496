#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomAmbientSound, CAmbientSound, 0)

bool CZoomAmbientSound::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CZoomAmbientSound::OnZoomChanged(const std::shared_ptr<CZoomContent>& /*content*/) {}
float CZoomAmbientSound::GetVolume(const std::shared_ptr<CZoomContent>& /*content*/) { return 0; }
float CZoomAmbientSound::GetPan(const std::shared_ptr<CZoomContent>& /*content*/) { return 0; }
bool CZoomAmbientSound::IsOwnZoom(const std::shared_ptr<CZoomContent>& /*content*/) const { return false; }

}  // namespace zk

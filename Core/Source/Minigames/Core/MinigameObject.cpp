#include "Core/Source/Minigames/Core/MinigameObject.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameObject, CLogicObject, 0)
bool CMinigameObject::DeclareFields(const ClassTypeInfoPtr&) { return true; }
void CMinigameObject::PreRender() {  }
void CMinigameObject::OnLoad() {  }
void CMinigameObject::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {  }
void CMinigameObject::RefreshGfx(bool /*force*/) {  }
void CMinigameObject::SetTextureName(const std::string& /*name*/) {  }
bool CMinigameObject::IsActive() { return false; }
void CMinigameObject::EnableInput() {  }
void CMinigameObject::DisableInput() {  }
bool CMinigameObject::IsInteractive() { return false; }
void CMinigameObject::GetSavedIndex(int32_t& /*x*/, int32_t& /*y*/) const {  }
void CMinigameObject::SetSavedIndex(int32_t /*x*/, int32_t /*y*/) {  }
bool CMinigameObject::GetState(int32_t /*index*/, bool& /*out*/) const { return false; }
void CMinigameObject::SetState(int32_t /*index*/, bool /*value*/) {  }
std::string CMinigameObject::GetTextureName() const { return {}; }
bool CMinigameObject::IsTextureNameEmpty() const { return false; }
void CMinigameObject::RestoreTexture() {  }
CMinigameObject::~CMinigameObject() = default;

}  // namespace zk

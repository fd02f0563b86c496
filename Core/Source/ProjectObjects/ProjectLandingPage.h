#pragma once
// Where the project learns the landing page of the running build. The build
// settings live in a layer above the project, so they install the lookup;
// without one there is no landing page.

#include <functional>
#include <memory>

namespace zk {

class CProject_LandingPage;

using LandingPageSource = std::function<std::shared_ptr<CProject_LandingPage>()>;
void SetLandingPageSource(LandingPageSource source);
// The complete load information's landing page, or empty.
std::shared_ptr<CProject_LandingPage> FindBuildLandingPage();

}  // namespace zk

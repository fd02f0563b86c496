#pragma once
// Movie references: a ".zarnelmovie" descriptor names the movie file to play
// and may override it per device profile or per quality level; packaged
// builds replace each descriptor by a movie file of the build's format.

#include "Core/Source/Services/RootResourceDependencies.h"

#include <string>

namespace zk {

// True when out names the movie to play for the reference. Out is left
// alone when the reference is no movie or its descriptor cannot be read,
// except in a packaged build, where it takes the packaged file's name.
bool ResolveMovieFile(const std::string& reference, std::string& out, int selector);

}  // namespace zk

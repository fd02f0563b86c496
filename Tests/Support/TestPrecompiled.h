#pragma once
// The headers nearly every test program reads, precompiled once for all of
// them (ZARNEL_TEST_PCH, cmake/ZarnelBuild.cmake): GoogleTest and the
// standard library. Only system headers belong here: the precompiled file
// must come out the same in every clone for the compiler cache to reuse
// what uses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

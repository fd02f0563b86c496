// Filled by its share of the hidden-object scenes work.
#include <gtest/gtest.h>

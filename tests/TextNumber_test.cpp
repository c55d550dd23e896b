#include "TextNumber.h"
#include <gtest/gtest.h>
TEST(TextNumber, Placeholder) { EXPECT_EQ(TextToInt("abc"), 0); }

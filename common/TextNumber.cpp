#include "TextNumber.h"

// placeholder
long double TextToFloat(std::string_view) { return 0; }
std::int64_t TextToInt(std::string_view) { return 0; }

#include "FileOutput.h"

// Placeholder until file output is in.
bool SaveTextToFile(const std::string&, const std::string&) { return false; }

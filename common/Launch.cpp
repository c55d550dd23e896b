#include "Launch.h"

// Placeholder until the program start is in.
std::string ByteToHex(std::uint8_t) { return "00"; }
bool GetOpenCommand(const std::string& kind, std::string& command)
{
    command = "Error: " + kind + " not in Registry";
    return false;
}
void RunCommand(const std::string&, std::string& result) { result = "OTHER_ERROR"; }
void OpenWithProgram(const std::string& kind, const std::string&, std::string& result)
{
    GetOpenCommand(kind, result);
}

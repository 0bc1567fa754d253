#pragma once

#include <string>

namespace platform {

// The system's reason for errno value `kod`, in Hungarian where we know it.
std::string rendszerHibaOka(int kod);

}  // namespace platform

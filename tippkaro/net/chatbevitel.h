#pragma once

#include <functional>
#include <string_view>

#include "platform/uzenetek.h"

namespace tippkaro {

// The Enter key in any of the three chat edits: an empty text does nothing; a text with a byte
// that would break the message framing gets the "Chat" box and stays; any other text goes to
// kuld. True when the edit is to be emptied.
bool ChatEnter(std::string_view szoveg, platform::UzenetAblakok& uzenetek,
               const std::function<void(std::string_view)>& kuld);

}  // namespace tippkaro

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1250 <-> UTF-8. The files and the wire speak Windows-1250; everything inside the
// programs is UTF-8.
namespace platform {

// Bytes 0x81, 0x83, 0x88, 0x90 and 0x98 have no character: such text gives nullopt.
std::optional<std::string> cp1250ToUtf8(std::string_view bytes);

// nullopt when the text is not valid UTF-8 or holds a character Windows-1250 lacks.
std::optional<std::string> utf8ToCp1250(std::string_view utf8);

// For free text (chat, names typed by a user): a character Windows-1250 lacks, or an invalid
// sequence, becomes '?'; an unassigned byte on the way in becomes U+FFFD.
std::string cp1250ToUtf8Lossy(std::string_view bytes);
std::string utf8ToCp1250Lossy(std::string_view utf8);

}  // namespace platform

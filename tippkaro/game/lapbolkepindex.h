#pragma once

#include <string_view>

namespace tippkaro {

inline constexpr int KartyaHatKepIndex = 52;

// Picture of a face: rank index + 13 x suit index. Unknown ranks count as "2", unknown suits as
// clubs; the caller shows the back for "??" itself.
int LapbolKepIndex(std::string_view kod);

}  // namespace tippkaro

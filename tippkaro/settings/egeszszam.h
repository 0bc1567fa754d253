#pragma once

#include <optional>
#include <string_view>

namespace tippkaro {

// A whole decimal number with an optional sign; blanks around it are allowed. Anything else, or a
// number outside the range of int, gives nullopt.
std::optional<int> EgeszSzam(std::string_view szoveg);

}  // namespace tippkaro

#pragma once

#include <string>
#include <string_view>

namespace treeshow {

// True when every character is a decimal digit (an empty text passes: callers check the length).
bool InpEllenorzes(std::string_view szoveg);

// A key as the dialogs and the tree file accept it: one or two decimal digits.
bool ervenyesKulcsSzoveg(std::string_view szoveg);

// The limit of keys in one document; the layout has room for no more.
inline constexpr int kMaxKulcsSzam = 30;

// The message of both key dialogs for a bad key or a full list; `db` is the dialog's list count.
std::string limitUzenet(int db);

}  // namespace treeshow

#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

namespace tippkaro {

inline constexpr const char* kIniFajlNev = "Tippkaro.ini";

// Where the settings file lives, decided once at start: in the program's folder when the folder
// is fit for settings (platform::beallitasMappaAlkalmas) and a file there can be opened for
// writing (a missing one is created empty), otherwise in the user's own
// configuration folder, created when missing. Never in a shared temporary folder, where another
// local user could plant or read it.
std::filesystem::path IniFajlHelye(const std::filesystem::path& programMappa,
                                   const std::filesystem::path& felhasznaloMappa);

// The user's configuration folder of the program (QStandardPaths::AppConfigLocation).
std::filesystem::path FelhasznaloiMappa();

// "--ini PATH" or "--ini=PATH" among the program's arguments selects the file explicitly.
std::optional<std::filesystem::path> ParancssoriIni(const QStringList& argumentumok);

}  // namespace tippkaro

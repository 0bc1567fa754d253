#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace tippkaro {

// The options of "Tippkaro --kiszolgalo"; "--ini" is read by ParancssoriIni.
struct TKiszolgaloKapcsolok {
    std::optional<int> Port;
    // Not empty when the options cannot be used: the message for the operator.
    std::string Hiba;
};

TKiszolgaloKapcsolok KiszolgaloKapcsolok(const QStringList& argumentumok);

// "-h" or "--help" among the arguments.
bool SugoKell(const QStringList& argumentumok);
// What "--help" prints: every option of both ways to start the program.
std::string ParancssorSugo();

}  // namespace tippkaro

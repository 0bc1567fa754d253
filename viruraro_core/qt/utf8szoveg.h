#pragma once

#include <QString>
#include <string>

namespace viruraro {

// The core's texts are UTF-8; the widgets' are QStrings.
inline QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string S(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace viruraro

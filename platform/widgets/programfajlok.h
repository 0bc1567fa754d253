#pragma once

#include <QString>

namespace platform {

// The folder `nev` of the files a program ships (help pages, sample data): beside the program in
// the build tree, or under <prefix>/share/kisprogramok/<program> once installed. When neither
// exists, the folder beside the program, so that messages name the expected place.
QString programFajlok(const QString& program, const QString& nev);

}  // namespace platform

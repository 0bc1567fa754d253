#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "viruraro_core/trajzrekord.h"
#include "viruraro_core/tsetkeplogika.h"

namespace viruraro {

// The dialogs the settings dialog opens, so that a test can answer them. Each returns nothing
// when the user cancels.
class TSettingDialogusok {
public:
    virtual ~TSettingDialogusok() = default;
    // szuro: "Beállítás fájlok (*.cfg)"; the name field starts empty.
    virtual std::optional<std::string> Megnyitando(const std::string& szuro,
                                                   const std::filesystem::path& mappa) = 0;
    virtual std::optional<std::string> Mentendo(const std::string& szuro,
                                                const std::filesystem::path& mappa) = 0;
    // The font dialog, with the label colour.
    virtual std::optional<TBetu> Betu(const TBetu& kezdo) = 0;
    // The modal "Kiemelés" dialog over the entry; true when it ends with "Ok".
    virtual bool Kiemeles(TSetKepLogika& kiemeles) = 0;
};

}  // namespace viruraro

#pragma once

#include <string>

namespace viruraro {

// The main window's status bar: panel 0 the command title, panel 1 the information texts.
class TAllapotSor {
public:
    virtual ~TAllapotSor() = default;
    virtual void PanelSzoveg(int panel, const std::string& szoveg) = 0;
};

}  // namespace viruraro

/*
 * Answers the program's messages and questions with real Qt windows.
 */
#pragma once

#include "platform/uzenetek.h"

class QWidget;

namespace platform {

// Modal QMessageBox with Hungarian button captions.
class QtUzenetAblakok final : public UzenetAblakok {
public:
    explicit QtUzenetAblakok(QWidget* szulo = nullptr) : szulo_(szulo) {}
    void setSzulo(QWidget* szulo) { szulo_ = szulo; }

    void mutat(UzenetTipus tipus, const std::string& cim, const std::string& szoveg) override;
    Valasz kerdez(const std::string& cim, const std::string& szoveg, KerdesGombok gombok) override;

private:
    // Not owned, may be null; read when each box is built, so setSzulo takes effect from the next
    // box.
    QWidget* szulo_;
};

}  // namespace platform

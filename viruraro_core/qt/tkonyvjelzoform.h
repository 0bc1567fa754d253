#pragma once

#include <QDialog>

#include "viruraro_core/tkonyvjelzologika.h"

class QListWidget;
class QPushButton;

namespace viruraro {

// "Könyvjelzők" list: "Ugrás" (or a double click) shows the chosen view and closes, "Törlés"
// deletes after a question, "Bezárás" closes.
class TKonyvjelzoForm final : public QDialog {
    Q_OBJECT
public:
    TKonyvjelzoForm(TKonyvjelzoLogika& logika, platform::UzenetAblakok& uzenetek, QWidget* szulo = nullptr);

    QListWidget* Lista() const { return lista_; }
    QPushButton* UgrasGomb() const { return ugras_; }
    QPushButton* TorlesGomb() const { return torles_; }

    void UgrasClick();
    void TorlesClick();

private:
    void Feltoltes();
    void GombAllapot();

    TKonyvjelzoLogika& logika_;
    platform::UzenetAblakok& uzenetek_;
    QListWidget* lista_;
    QPushButton* ugras_;
    QPushButton* torles_;
};

}  // namespace viruraro

#pragma once

#include <QDialog>

#include "tippkaro/settings/tszabalyoklogika.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tippkaro {

// "Szabályok": the rules of the game, editable or, for a client or during a game, read-only.
class TSzabalyokAblak final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSugoTema = 3;

    TSzabalyokAblak(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok, TIniFajl& ini,
                    QWidget* szulo);

    // Modal; `jatek` fills the read-only view.
    void Megnyit(bool szerkesztheto, const JatekSzabalyok& jatek);
    // New rules arrived while the read-only view is open.
    void VezerloBetolt(const JatekSzabalyok& jatek);

    TSzabalyokLogika& logika() { return logika_; }

    QRadioButton* RovidJatek;
    QRadioButton* KozepesJatek;
    QRadioButton* HosszuJatek;
    QRadioButton* SajatLap;
    QRadioButton* EllenfelLap;
    QLineEdit* UtesPont;
    QComboBox* UtesPontKinek;
    QLineEdit* PluszPont;
    QLineEdit* BuntetoPont;
    QCheckBox* AdutRakniKotelezo;
    QPushButton* Ment;

signals:
    void SugoKeres(int tema);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* esemeny) override;
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    void Kitolt();

    TSzabalyokLogika logika_;
    QList<QWidget*> vezerlok_;
};

}  // namespace tippkaro

#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform {

// The help window: Hungarian HTML pages in one folder, "index.html" as the contents and
// "tema<N>.html" for topic N. Links between the pages work inside the window.
class SugoAblak : public QWidget {
    Q_OBJECT
public:
    SugoAblak(QString mappa, const QString& cim, QWidget* szulo = nullptr);

    // False when the contents page is missing: the help files were not installed.
    bool elerheto() const;
    void tartalom();
    // A topic without its own page opens the contents.
    void tema(int szam);

    QString aktualisOldal() const;

protected:
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    void megnyit(const QString& fajl);

    QString mappa_;
    QTextBrowser* bongeszo_;
};

}  // namespace platform

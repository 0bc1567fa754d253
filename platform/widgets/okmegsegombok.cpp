/*
 * Builds the button box of a dialog with fixed captions and wires it to accept and reject.
 */
#include "platform/widgets/okmegsegombok.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace platform {

QDialogButtonBox* okMegseGombok(QDialog& dialogus) {
    // The dialog owns the box as its parent, but no layout holds it yet: the caller places it.
    auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogus);
    gombok->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    gombok->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    QObject::connect(gombok, &QDialogButtonBox::accepted, &dialogus, &QDialog::accept);
    QObject::connect(gombok, &QDialogButtonBox::rejected, &dialogus, &QDialog::reject);
    return gombok;
}

}  // namespace platform

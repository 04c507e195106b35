/*
 * Builds the rows of a one-value dialog from widgets the caller made, and names and wires its
 * buttons.
 */
#include "dialogs/one_field_layout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zevido {

// Cancel is connected here but OK is not: its action is the caller's to connect. The dialog must
// not have a layout yet, since this installs one.
void LayOutOneFieldEditor(QDialog& dialog, QWidget* description, QWidget* field, QPushButton* ok,
                          QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addStretch();
    fieldRow->addWidget(field);
    fieldRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(description);
    layout->addLayout(fieldRow);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace zevido

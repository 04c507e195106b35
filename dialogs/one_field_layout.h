#pragma once
// The layout the one-value editors share: the parameter's description on
// top, the one field centred below it, OK at the left and Cancel at the
// right of the last row. OK is the default button; Cancel rejects.

class QDialog;
class QPushButton;
class QWidget;

namespace zevido {

void LayOutOneFieldEditor(QDialog& dialog, QWidget* description, QWidget* field, QPushButton* ok,
                          QPushButton* cancel);

}  // namespace zevido

/*
 * Puts the program's messages, questions, file dialogs and progress display on Qt widgets.
 * Whatever runs an event loop here first closes the frame path's gate through a scope object, then
 * builds its window on the parent chosen at that moment, and the gate opens again when the scope
 * ends. For progress that scope is the life of the returned task, not the call that creates it.
 * The wait cursor leaves the gate alone.
 */
#include "ui/qt_ui_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include "link/frame_path.h"

namespace zevido {

namespace {

// The caption of a box that names none, and of every question.
const char kProgramCaption[] = "ZEVIDO";

QMessageBox::Icon BoxIcon(UiServices::Icon icon) {
    switch (icon) {
        case UiServices::Icon::Information:
            return QMessageBox::Information;
        case UiServices::Icon::Warning:
            return QMessageBox::Warning;
        case UiServices::Icon::Error:
            return QMessageBox::Critical;
        case UiServices::Icon::None:
            break;
    }
    // Reached by None, and keeps a value outside the enumeration from leaving the function without
    // a result.
    return QMessageBox::NoIcon;
}

// Holds the gate closed when there is one.
class OptionalGate {
public:
    // The frame path is not owned and has to outlive this object, because the destructor calls it
    // again.
    explicit OptionalGate(FramePath* frames) : m_frames(frames) {
        if (m_frames) m_frames->CloseGate();
    }
    ~OptionalGate() {
        if (m_frames) m_frames->OpenGate();
    }
    // A copy would open the gate a second time, possibly while a box is still up.
    OptionalGate(const OptionalGate&) = delete;
    OptionalGate& operator=(const OptionalGate&) = delete;

private:
    FramePath* m_frames;
};

// Keeps one progress dialog and the closed gate together for as long as the task lives. The dialog
// is application modal, so setting its value also processes pending events; that lets a click on
// Cancel arrive during a long loop, and it means other handlers may run inside SetValue.
class QtProgressTask : public ProgressTask {
public:
    QtProgressTask(FramePath* frames, QWidget* parent, const QString& label, int maximum,
                   bool cancellable)
        : m_gate(frames),
          m_dialog(label, QString(), 0, maximum, parent),
          m_cancellable(cancellable) {
        m_dialog.setWindowTitle(QString::fromUtf8(kProgramCaption));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(1000);
        // Without these two settings the dialog would reset and hide itself on reaching the
        // maximum; it is to stay until the task is destroyed.
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        if (cancellable) {
            m_dialog.setCancelButtonText(
                QCoreApplication::translate("zevido::QtUiServices", "取消"));
        } else {
            m_dialog.setCancelButton(nullptr);
        }
        // Starts the dialog's time estimate, from which it decides whether to appear at all.
        m_dialog.setValue(0);
    }
    void SetValue(int value) override { m_dialog.setValue(value); }
    void SetLabel(const QString& label) override { m_dialog.setLabelText(label); }
    // Closing the dialog's window also counts as cancelling for Qt, even with the button removed,
    // so the flag is checked first.
    bool Cancelled() const override { return m_cancellable && m_dialog.wasCanceled(); }

private:
    // Declared before the dialog, so it is constructed first and destroyed last: the gate opens
    // only after the dialog is gone.
    OptionalGate m_gate;
    QProgressDialog m_dialog;
    bool m_cancellable;
};

}  // namespace

QtUiServices::QtUiServices(FramePath* frames) : m_frames(frames) {}

// An open modal dialog comes first, so that a new box stands above it rather than behind.
// Otherwise the main window is used, or null if none was set or it has been destroyed.
QWidget* QtUiServices::Parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return m_parent.data();
}

void QtUiServices::ShowMessage(const QString& text, Icon icon, const QString& title) {
    OptionalGate gate(m_frames);
    QMessageBox box(BoxIcon(icon), title.isEmpty() ? QString::fromUtf8(kProgramCaption) : title,
                    text, QMessageBox::NoButton, Parent());
    box.addButton(QCoreApplication::translate("zevido::QtUiServices", "确定"),
                  QMessageBox::AcceptRole);
    box.exec();
}

// Returns true only when the affirmative button itself was clicked, so any other way out of the
// box counts as a refusal.
bool QtUiServices::Confirm(const QString& text, Buttons buttons) {
    OptionalGate gate(m_frames);
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramCaption), text,
                    QMessageBox::NoButton, Parent());
    QAbstractButton* yes = nullptr;
    QPushButton* no = nullptr;
    if (buttons == Buttons::YesNo) {
        yes = box.addButton(QCoreApplication::translate("zevido::QtUiServices", "是"),
                            QMessageBox::YesRole);
        no = box.addButton(QCoreApplication::translate("zevido::QtUiServices", "否"),
                           QMessageBox::NoRole);
    } else {
        yes = box.addButton(QCoreApplication::translate("zevido::QtUiServices", "确定"),
                            QMessageBox::AcceptRole);
        no = box.addButton(QCoreApplication::translate("zevido::QtUiServices", "取消"),
                           QMessageBox::RejectRole);
    }
    // Every question guards something that moves the car, clears records or
    // writes the controller: Return, pressed on site to close boxes, must
    // not say yes to it.
    box.setDefaultButton(no);
    // Closing the box by its title bar takes this path as well and yields false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString QtUiServices::GetOpenFileName(const QString& caption, const QString& filter) {
    OptionalGate gate(m_frames);
    return QFileDialog::getOpenFileName(Parent(), caption, QString(), filter);
}

QString QtUiServices::GetSaveFileName(const QString& caption, const QString& filter,
                                      const QString& defaultSuffix) {
    return GetSaveFileNameProposing(caption, filter, defaultSuffix, QString());
}

// Uses a dialog object because the static save function takes no default suffix. With suffix "F",
// a typed name "lift" comes back as "lift.F"; a name that already has an extension is kept.
QString QtUiServices::GetSaveFileNameProposing(const QString& caption, const QString& filter,
                                               const QString& defaultSuffix,
                                               const QString& proposedName) {
    OptionalGate gate(m_frames);
    QFileDialog dialog(Parent(), caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

// The dialog stays the caller's, who can read its fields after this returns.
int QtUiServices::RunDialog(QDialog& dialog) {
    OptionalGate gate(m_frames);
    return dialog.exec();
}

// Qt keeps override cursors on a stack, so each call needs its own EndWaitCursor.
void QtUiServices::BeginWaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtUiServices::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

// The gate stays closed until the caller releases the returned task, so it should not be kept
// beyond the operation.
std::unique_ptr<ProgressTask> QtUiServices::BeginProgress(const QString& label, int maximum,
                                                          bool cancellable) {
    return std::make_unique<QtProgressTask>(m_frames, Parent(), label, maximum, cancellable);
}

}  // namespace zevido

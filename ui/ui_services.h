#pragma once
// Everything a page or dialog asks of the user outside its own window:
// message boxes, questions, file dialogs, modal editor dialogs, the wait
// cursor and a modal progress indicator. The program uses real Qt dialogs
// (QtUiServices); tests use a scripted implementation that answers and
// records.
//
// Every box or dialog that runs its own event loop holds the frame path's
// delivery gate closed while it is open, so that no reply or fault event is
// handled underneath it; what arrived meanwhile is delivered, in order, once
// it closes.

#include <QString>
#include <memory>

class QDialog;

namespace zevido {

// One long operation's progress; closes when destroyed.
class ProgressTask {
public:
    virtual ~ProgressTask() = default;
    // Items done so far, 0..maximum; keeps the window painting.
    virtual void SetValue(int value) = 0;
    // Replaces the text above the bar ("F 12 / 254", the time left).
    virtual void SetLabel(const QString& label) = 0;
    // True once the user pressed Cancel (only offered when cancellable).
    virtual bool Cancelled() const = 0;

    // The step of a load (ReadItems' `keepGoing`): shows how many items are
    // done and goes on until the user cancels.
    bool Step(int done) {
        SetValue(done);
        return !Cancelled();
    }
};

class UiServices {
public:
    enum class Icon { None, Information, Warning, Error };
    enum class Buttons { OkCancel, YesNo };

    virtual ~UiServices() = default;

    // A box with an OK button; returns once it is closed. An empty title
    // gives the program's name.
    virtual void ShowMessage(const QString& text, Icon icon = Icon::Warning,
                             const QString& title = QString()) = 0;
    // A question; true for OK or Yes. Its default button (Return) and
    // Escape are 取消 or 否.
    virtual bool Confirm(const QString& text, Buttons buttons = Buttons::OkCancel) = 0;
    // The standard file dialogs; an empty text when the user cancelled.
    // `filter` as Qt writes it ("参数文件 (*.F)").
    virtual QString GetOpenFileName(const QString& caption, const QString& filter) = 0;
    virtual QString GetSaveFileName(const QString& caption, const QString& filter,
                                    const QString& defaultSuffix) = 0;
    // The save dialog with a file name proposed ("电梯参数"), in the folder
    // the dialog would start in. It asks before an existing file is
    // overwritten. Without an own implementation: the plain save dialog.
    virtual QString GetSaveFileNameProposing(const QString& caption, const QString& filter,
                                             const QString& defaultSuffix,
                                             const QString& proposedName) {
        (void)proposedName;
        return GetSaveFileName(caption, filter, defaultSuffix);
    }
    // Runs a modal dialog (an editor, the login or the settings dialog) and
    // returns its result code (QDialog::Accepted or QDialog::Rejected).
    virtual int RunDialog(QDialog& dialog) = 0;
    // The busy pointer; calls nest.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // A modal progress indicator for an operation of `maximum` items,
    // captioned with the program's name. It appears only when the operation
    // lasts longer than about a second.
    virtual std::unique_ptr<ProgressTask> BeginProgress(const QString& label, int maximum,
                                                        bool cancellable) = 0;
};

// Shows the wait cursor for its lifetime.
class WaitCursor {
public:
    explicit WaitCursor(UiServices& ui) : m_ui(ui) { m_ui.BeginWaitCursor(); }
    ~WaitCursor() { End(); }
    // Ends it early (before a message box that follows a failure).
    void End() {
        if (m_active) m_ui.EndWaitCursor();
        m_active = false;
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UiServices& m_ui;
    bool m_active = true;
};

}  // namespace zevido

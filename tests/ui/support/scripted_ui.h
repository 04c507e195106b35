#pragma once
// UI services for tests: every box, question, file dialog and modal dialog is
// answered by the test's script and recorded, without a person and without a
// nested event loop unless the script runs one.
//
// Boxes hold the frame path's gate closed while they are "open", as the real
// ones do; `whileMessageOpen` runs inside that window, so a test can let the
// line deliver (PumpFor) while a box stands open.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/ui_services.h"

namespace zevido {
class FramePath;
}

namespace zevido::test {

struct ShownItem {
    enum class Kind { Message, Confirm, OpenFile, SaveFile, Dialog, Progress };
    Kind kind = Kind::Message;
    QString text;  // message text, question, caption, dialog title or progress label
    QString title;
    QString filter;        // file dialogs: the filter
    QString proposedName;  // save dialog: the file name proposed
    UiServices::Icon icon = UiServices::Icon::None;
    int waitCursorDepth = 0;  // the wait cursor's depth when it was shown
};

class ScriptedUi : public UiServices {
public:
    // A script drives the dialog's real widgets (fills them, clicks its
    // buttons) and returns; a dialog it leaves open is then rejected.
    using DialogScript = std::function<void(QDialog&)>;

    explicit ScriptedUi(FramePath* frames = nullptr) : m_frames(frames) {}

    // --- Answers, used in order; without one: Cancel / No / no file, and a
    // dialog is rejected as if closed. ---
    void QueueDialog(DialogScript script) { m_dialogs.push_back(std::move(script)); }
    void QueueConfirm(bool answer) { m_confirms.push_back(answer); }
    void QueueOpenFile(const QString& path) { m_openFiles.push_back(path); }
    void QueueSaveFile(const QString& path) { m_saveFiles.push_back(path); }
    // The next progress task reports Cancelled once its value reaches `value`.
    // Calls queue up, one for each progress task in turn; `LetProgressRun`
    // lets the next one run to its end.
    void CancelProgressAt(int value) { m_cancelAt.push_back(value); }
    void LetProgressRun() { m_cancelAt.push_back(-1); }
    // Runs each time a progress task is given a value (with the value).
    std::function<void(int)> onProgressValue;
    // Runs while a message box is open (with its text).
    std::function<void(const QString&)> whileMessageOpen;

    // --- Records ---
    const std::vector<ShownItem>& Shown() const { return m_shown; }
    // Texts of the message boxes, in order.
    QStringList Messages() const;
    // Titles of the dialogs run, in order.
    QStringList Dialogs() const;
    int WaitCursorDepth() const { return m_waitDepth; }
    int WaitCursorsShown() const { return m_waitCount; }
    // Values each progress task was given, per task.
    const std::deque<std::vector<int>>& ProgressValues() const { return m_progress; }
    // Labels each progress task was given after it began, per task.
    const std::deque<QStringList>& ProgressLabels() const { return m_progressLabels; }
    // The number of boxes open at most at one time (a box on top of a box).
    int MaxOpenDepth() const { return m_maxDepth; }
    void Clear();

    // UiServices.
    void ShowMessage(const QString& text, Icon icon, const QString& title) override;
    bool Confirm(const QString& text, Buttons buttons) override;
    QString GetOpenFileName(const QString& caption, const QString& filter) override;
    QString GetSaveFileName(const QString& caption, const QString& filter,
                            const QString& defaultSuffix) override;
    QString GetSaveFileNameProposing(const QString& caption, const QString& filter,
                                     const QString& defaultSuffix,
                                     const QString& proposedName) override;
    int RunDialog(QDialog& dialog) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::unique_ptr<ProgressTask> BeginProgress(const QString& label, int maximum,
                                                bool cancellable) override;

private:
    class Open;
    void Record(ShownItem::Kind kind, const QString& text, const QString& title = QString(),
                Icon icon = Icon::None);

    FramePath* m_frames;
    std::deque<DialogScript> m_dialogs;
    std::deque<bool> m_confirms;
    std::deque<QString> m_openFiles, m_saveFiles;
    std::deque<int> m_cancelAt;
    std::vector<ShownItem> m_shown;
    std::deque<std::vector<int>> m_progress;
    std::deque<QStringList> m_progressLabels;
    int m_waitDepth = 0;
    int m_waitCount = 0;
    int m_depth = 0;
    int m_maxDepth = 0;
};

// True once the dialog was closed (accepted or rejected) while a script ran it.
bool Finished(const QDialog& dialog);
// Clicks the dialog's push button named `name` ("ok", "cancel").
void Click(QDialog& dialog, const char* name);

}  // namespace zevido::test

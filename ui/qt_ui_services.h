#pragma once
// The program's UI services on real Qt boxes and dialogs.

#include <QPointer>
#include <QWidget>

#include "ui/ui_services.h"

namespace zevido {

class FramePath;

class QtUiServices : public UiServices {
public:
    // `frames` is the gate held closed while a box is open; may be null.
    explicit QtUiServices(FramePath* frames);

    // The window boxes and dialogs are centred on (the main window).
    void SetParentWindow(QWidget* window) { m_parent = window; }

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
    QWidget* Parent() const;

    FramePath* m_frames;
    QPointer<QWidget> m_parent;
};

}  // namespace zevido

#pragma once
// The recorder's settings ("记录设置"): how many days and how many megabytes
// of recordings the history keeps, and how long a fault trace reaches before
// and after its fault. It edits values; the caller keeps and applies them.

#include <QDialog>

#include "core/recorder/recorder_settings.h"

class QSpinBox;

namespace zevido {

class CRecorderSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRecorderSettingsDlg(const RecorderSettings& settings, QWidget* parent = nullptr);

    RecorderSettings Settings() const;
    QSpinBox* DaysBox() const { return m_days; }
    QSpinBox* MegabytesBox() const { return m_megabytes; }
    QSpinBox* BeforeBox() const { return m_before; }
    QSpinBox* AfterBox() const { return m_after; }

private:
    QSpinBox* m_days;
    QSpinBox* m_megabytes;
    QSpinBox* m_before;
    QSpinBox* m_after;
};

}  // namespace zevido

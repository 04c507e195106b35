/*
 * Builds a small form of four spin boxes filled from the settings passed in, and reads them back
 * into a new settings value on request. Nothing is written to the caller's structure or stored
 * here. OK and Cancel only end the dialog with accept or reject, so the caller looks at the result
 * first and calls Settings() after an accept.
 */
#include "dialogs/recorder_settings_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zevido {

namespace {
// The range goes in before the value: a new spin box runs from 0 to 99, so 500 set first would be
// cut to 99. A value outside min..max is moved to the nearer bound.
QSpinBox* Box(QWidget* parent, const char* name, int min, int max, int value, const QString& unit) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(value);
    box->setSuffix(unit);
    return box;
}
}  // namespace

CRecorderSettingsDlg::CRecorderSettingsDlg(const RecorderSettings& settings, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("记录设置"));
    using L = RetentionLimits;
    using T = TraceSettings;
    m_days = Box(this, "days", L::kMinDays, L::kMaxDays, settings.limits.days, tr(" 天"));
    m_megabytes = Box(this, "megabytes", L::kMinMegabytes, L::kMaxMegabytes,
                      settings.limits.megabytes, tr(" MB"));
    m_before =
        Box(this, "before", T::kMinSeconds, T::kMaxSeconds, settings.trace.beforeS, tr(" 秒"));
    m_after = Box(this, "after", T::kMinSeconds, T::kMaxSeconds, settings.trace.afterS, tr(" 秒"));
    auto* form = new QFormLayout;
    form->addRow(tr("保留记录:"), m_days);
    form->addRow(tr("最多占用:"), m_megabytes);
    form->addRow(tr("故障前记录:"), m_before);
    form->addRow(tr("故障后记录:"), m_after);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Starts from a default structure and overwrites the four edited fields.
RecorderSettings CRecorderSettingsDlg::Settings() const {
    RecorderSettings settings;
    settings.limits.days = m_days->value();
    settings.limits.megabytes = m_megabytes->value();
    settings.trace.beforeS = m_before->value();
    settings.trace.afterS = m_after->value();
    return settings;
}

}  // namespace zevido

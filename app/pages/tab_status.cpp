/*
 * Lays out a page with a single button, whose click stops the page's timer and then has the host
 * run the link settings.
 */
#include "app/pages/tab_status.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zevido {

TabStatus::TabStatus(const PageContext& context, QWidget* parent)
    : CPage(context, 0, parent),
      m_settingsButton(new QPushButton(QStringLiteral("串口及专用码设置"), this)) {
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    // The stretches to the left and above push the button into the bottom right corner.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_settingsButton);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addLayout(row);
    connect(m_settingsButton, &QPushButton::clicked, this, &TabStatus::OnSettingsButton);
}

void TabStatus::OnSettingsButton() {
    StopTimer1();
    Host().RunLinkSettings();
}

}  // namespace zevido

#pragma once
// The status page: the elevator's live state and its calls. Its button
// "串口及专用码设置" opens the link settings dialog.

#include "app/page.h"

class QPushButton;

namespace zevido {

class TabStatus : public CPage {
    Q_OBJECT
public:
    explicit TabStatus(const PageContext& context, QWidget* parent = nullptr);

private:
    void OnSettingsButton();

    QPushButton* m_settingsButton;
};

}  // namespace zevido

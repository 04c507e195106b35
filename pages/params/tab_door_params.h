#pragma once
// The door machine parameter page ("门机参数"): the door machine's F0-F126,
// read, edited, saved, imported and reset. The tab control re-opens the line
// at the door machine baud while this page is shown, so all of its traffic
// reaches the door machine.

#include "ui/page.h"

class QPushButton;

namespace zevido {

class CParamList;

class Tab8 : public CPage {
    Q_OBJECT
public:
    explicit Tab8(const PageContext& context, QWidget* parent = nullptr);

    // Reads the list when it is empty.
    void OnActivate() override;

private:
    void BuildView();
    void ReadAllDoorParams();
    void EditDoorParam();
    void Refresh();
    void ResetDoorParams();

    CParamList* m_list = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_refresh = nullptr;
};

}  // namespace zevido

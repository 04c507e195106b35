#pragma once
// The shaft data page (tab 2, "井道数据"): the floor positions and switch
// positions the controller learned, read anew each time the page becomes
// current; "自学习" asks the controller to start a shaft learning run,
// "刷新" reads the list again.

#include "ui/page.h"

class QPushButton;

namespace zevido {

class CDataList;
class CLoadNotice;

class Tab4 : public CPage {
    Q_OBJECT
public:
    explicit Tab4(const PageContext& context, QWidget* parent = nullptr);

    // Reads the floor count, then one row per floor and the extra items.
    void OnActivate() override;

    CDataList* List() const { return m_list; }

private:
    void Load();
    void StartLearning();
    void Reload();

    CDataList* m_list = nullptr;
    CLoadNotice* m_notice = nullptr;
    QPushButton* m_learnButton = nullptr;
    QPushButton* m_reloadButton = nullptr;
};

}  // namespace zevido

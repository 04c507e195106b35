#pragma once
// The fault record page (tab 4, "故障代码"): the controller's stored fault
// records, read anew each time the page becomes current. A click on a record
// names its fault code and explains it ("故障码 18：自学习不能完成"); a click
// beside the records does nothing. "复位" clears the records in the
// controller (after a question), "刷新" reads the list again.

#include "core/wire/load_reader.h"
#include "ui/page.h"

class QPushButton;

namespace zevido {

class CDataList;
class CLoadNotice;

class TabFault : public CPage {
    Q_OBJECT
public:
    explicit TabFault(const PageContext& context, QWidget* parent = nullptr);

    // Probes the record form, then reads every record of that form.
    void OnActivate() override;

    CDataList* List() const { return m_list; }
    // The record form of the last load (long until a probe says short).
    bool LongForm() const { return m_longForm; }
    // The text of a fault code on this board and record form, in the
    // interface language; empty where the board's table has none.
    QString FaultText(int code) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    ItemRead ReadRecord(int index);
    // "故障码 18：自学习不能完成" in the interface language, on this board.
    QString Explanation(int code) const;
    void Explain(int code);
    void Reset();
    void Reload();

    CDataList* m_list = nullptr;
    CLoadNotice* m_notice = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_reloadButton = nullptr;
    bool m_longForm = true;
};

}  // namespace zevido

#pragma once
// The IC card editor (dialog 181, "IC卡设置"): marks one card number valid
// ("有效") or invalid ("无效") with 'F','D', or runs the initialisation that
// marks every card from 1 to 32766 valid, one card every 50 ms. 确定 sends
// and leaves the dialog open; a card number outside 1..32766 is refused
// before anything is sent (the frame carries only its low 16 bits). Only
// 取消 (or closing) ends the dialog, and it ends a running initialisation at
// once, keeping the cards written so far.
//
// The initialisation authorises every card in the building, so it asks
// first; while it runs a progress window shows the card, the time left and a
// 取消 that stops the run and returns to the dialog, saying how many cards
// were authorised.

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "link/link_context.h"
#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zevido {

class CICDlg : public QDialog {
    Q_OBJECT
public:
    CICDlg(Link& link, UiServices& ui, QWidget* parent = nullptr);
    ~CICDlg() override;

    // 确定 (button 1061): one card.
    void OnAuthorise();
    // 初始化 (button 1002): asks, then starts the run at card 1.
    void OnInitialise();
    bool Initialising() const { return m_timer.isActive(); }

    // The cards of an initialisation, and the numbers 确定 takes.
    static constexpr int kFirstCard = 1;
    static constexpr int kLastCard = 32766;

protected:
    void done(int result) override;

private:
    void Tick();
    void StopRun();
    void ShowProgress();

    Link& m_link;
    UiServices& m_ui;
    uint16_t m_counter = 0;
    QTimer m_timer;
    std::unique_ptr<ProgressTask> m_progress;
    qint64 m_runStartMs = 0;
    QLineEdit* m_card;
    QRadioButton* m_valid;
    QRadioButton* m_invalid;
    QPushButton* m_init;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido

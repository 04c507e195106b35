#pragma once
// The general information page (tab 1, "一般参数"): the controller's program
// name, the elevator ID, the telephone number, the run count and the clock,
// read each time the page becomes current and after each of its commands;
// the clock is asked for once a second while the page is current. The ID,
// the telephone number and the clock can be set and the run count reset.
//
// What the user types into the ID or telephone field stays until it is sent
// or "刷新" is pressed: the clock replies of every second, and the reads
// that follow another command, leave a field with unsent edits alone.

#include <QString>
#include <array>

#include "core/monitor/general_reply.h"
#include "ui/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zevido {

class CLoadNotice;

class TabGeneral : public CPage {
    Q_OBJECT
public:
    explicit TabGeneral(const PageContext& context, QWidget* parent = nullptr);

    // The read sequence; timer 1 starts once it has read everything.
    void OnActivate() override;
    // Unsent edits were typed for the controller that answered before.
    void OnControllerChanged() override;
    // Clock replies of timer 1 (and anything else the line delivers).
    void OnReplyReady(const VerifiedReply& reply) override;

protected:
    void OnTimer1() override;

private:
    enum Field { kName, kId, kTelephone, kRunCount, kClock, kFields };

    void BuildView();
    bool ReadSequence();
    static Field FieldOf(GeneralField field);
    static QString FieldName(GeneralField field);
    void Apply(const GeneralUpdate& update);
    // Empties a field the controller did not give.
    void Forget(GeneralField field);
    // A field that neither came from the controller nor was typed is not
    // written: 设置 would put an empty or older value into the controller.
    bool Writable(Field field, const char* failure);
    void TransferFields();
    void OnEdited(Field field, size_t byteLimit);
    void SetId();
    void SetTelephone();
    void ResetRunCount();
    void SetClock();
    void Refresh();

    std::array<QString, kFields> m_fields;
    std::array<bool, kFields> m_edited{};  // unsent text in the control
    std::array<bool, kFields> m_known{};   // the controller gave the field's value
    QLineEdit* m_name = nullptr;
    QLineEdit* m_id = nullptr;
    QLineEdit* m_telephone = nullptr;
    QLineEdit* m_runCount = nullptr;
    QLabel* m_clock = nullptr;
    CLoadNotice* m_notice = nullptr;
};

}  // namespace zevido

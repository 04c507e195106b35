#pragma once
// "导出…" of a parameter list: the list as a CSV table, or as the PDF
// commissioning record with its title block. The record asks for what the
// controller cannot say (the site, who commissioned it) and for the elevator
// ID where the controller gave none; site, engineer and the format chosen
// are kept for the next export (key "Software\ZEVIDO", values `reportsite`,
// `reportengineer`, `reportformat`). The program name, board type, set and
// date are shown as they will stand in the record.

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

namespace zevido {

class CExportDlg : public QDialog {
    Q_OBJECT
public:
    enum class Format { Csv, Pdf };

    // What the record's title block holds that the program knows already.
    struct Known {
        QString elevatorId;  // the controller's; empty when it gave none
        QString programName;
        int boardType = 0;
        QString setName;
        QString date;
    };
    CExportDlg(const Known& known, QWidget* parent = nullptr);

    Format Chosen() const;
    QString Site() const;
    QString ElevatorId() const;
    QString Engineer() const;

    // 确定: keeps site, engineer and format for the next export.
    void accept() override;

private:
    void OnFormat();

    QRadioButton* m_csv;
    QRadioButton* m_pdf;
    QLineEdit* m_site;
    QLineEdit* m_elevatorId;
    QLineEdit* m_engineer;
    QWidget* m_record;
};

}  // namespace zevido

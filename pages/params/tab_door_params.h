#pragma once
// The door machine parameter page ("门机参数"): the door machine's F0-F126,
// read, edited, saved, imported and reset. The tab control re-opens the line
// at the door machine baud while this page is shown, so all of its traffic
// reaches the door machine.

#include <cstdint>
#include <optional>

#include "core/wire/load_reader.h"
#include "ui/page.h"

class QPushButton;

namespace zevido {

class CLoadNotice;
class CParamList;
class ParamPageTools;

class Tab8 : public CPage {
    Q_OBJECT
public:
    explicit Tab8(const PageContext& context, QWidget* parent = nullptr);

    // Reads the list when it is empty.
    void OnActivate() override;
    void OnControllerChanged() override;

    CParamList& List() { return *m_list; }
    ParamPageTools& Tools() { return *m_tools; }

private:
    void BuildView();
    // True unless it was cancelled: silence ends the door machine's list.
    bool ReadAllDoorParams();
    void EditDoorParam();
    // Writes one value as an edit does, with its read-back: the value read
    // back (which every list of the door machine then shows), none when it
    // did not come.
    std::optional<uint16_t> WriteDoorValue(uint8_t n, uint16_t value);
    void Refresh();
    void ResetDoorParams();

    CParamList* m_list = nullptr;
    CLoadNotice* m_notice = nullptr;
    LoadResult m_lastRead;  // how the list's read ended
    ParamPageTools* m_tools = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_refresh = nullptr;
};

}  // namespace zevido

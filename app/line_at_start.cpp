/*
 * Opens the port from the stored settings and, once it is open, sends the start page's first
 * request, reporting the outcome as a LineAtStart.
 */
#include "app/line_at_start.h"

#include "app/page_tab_ctrl.h"
#include "link/exchange.h"
#include "link/settings_store.h"

namespace zevido {

LineAtStart OpenStoredLine(Link& link) {
    const std::optional<LinkSettings> settings = LoadLinkSettings();
    if (!settings) return LineAtStart::NoSettings;
    link.SpecialCode = settings->specialCode;
    link.FastLine = settings->fastLine;
    return link.OpenPort(*settings, settings->elevatorBaud) ? LineAtStart::Open
                                                            : LineAtStart::NotOpened;
}

LineAtStart OpenLineAhead(Link& link, int startPage) {
    const LineAtStart line = OpenStoredLine(link);
    // Nothing is sent unless the line opened; a page that has no first request still yields Open.
    if (line == LineAtStart::Open) {
        if (const std::optional<Request> first = CPageTabCtrl::FirstRequest(startPage))
            SendAhead(link, *first);
    }
    return line;
}

}  // namespace zevido

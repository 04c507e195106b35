#pragma once
// The pauses some operations make between their tries (after a write that
// was not acknowledged, before a floor lock period is written again, before
// an IC card write). A pause sends nothing and leaves `CommBusy` as it is.

namespace zevido {

class Link;

void PauseLink(Link& link, int ms);

}  // namespace zevido

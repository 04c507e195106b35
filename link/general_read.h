#pragma once
// The read of the general information, as the general page and zevido-cli
// share it: the reads of GeneralReads (or the caller's share of them) in
// order, two tries each, each reply taken only when it carries its field.

#include <functional>
#include <vector>

#include "core/monitor/general_reply.h"
#include "core/wire/load_reader.h"
#include "link/link_context.h"

namespace zevido {

// Hands each field read to `got`; `keepGoing` as for ReadItems.
LoadResult ReadGeneralInformation(Link& link, const std::vector<GeneralRead>& reads,
                                  const std::function<void(const GeneralUpdate&)>& got,
                                  const std::function<bool(int done)>& keepGoing);

}  // namespace zevido

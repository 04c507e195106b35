#pragma once
// The program's own bitmaps and icon (res/zevido.qrc), linked from a static
// library: they must be registered once before the first use.

namespace zevido {

void EnsureResources();

}  // namespace zevido

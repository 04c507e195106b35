#include "ui/wrap_label.h"

#include <algorithm>

namespace zevido {

CWrapLabel::CWrapLabel(int leastWidth, QWidget* parent) : QLabel(parent), m_leastWidth(leastWidth) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CWrapLabel::SetLeastHeight(int height) {
    m_leastHeight = height;
    updateGeometry();
}

QSize CWrapLabel::minimumSizeHint() const {
    if (text().isEmpty()) return QLabel::minimumSizeHint().expandedTo(QSize(0, m_leastHeight));
    // The widest word may be wider than the least width (a device path).
    const int width = std::max(m_leastWidth, QLabel::minimumSizeHint().width());
    return QSize(width, std::max(m_leastHeight, heightForWidth(width)));
}

QSize CWrapLabel::sizeHint() const {
    return QLabel::sizeHint().expandedTo(minimumSizeHint());
}

}  // namespace zevido

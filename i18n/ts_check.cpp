// zevido-ts-check FILE.ts: lists the messages without a finished, non-empty
// translation, one "context | source | disambiguation" a line; exits 1 when
// there is one. Run by i18n/update_translations.sh --check.

#include <QCoreApplication>
#include <cstdio>

#include "i18n/ts_messages.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ts\n", argv[0]);
        return 2;
    }
    QList<zevido::TsMessage> messages;
    if (!zevido::ReadTsMessages(QString::fromLocal8Bit(argv[1]), &messages)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    int missing = 0;
    for (const zevido::TsMessage& m : messages) {
        if (m.finished && !m.translation.isEmpty()) continue;
        std::printf("%s | %s | %s\n", qPrintable(m.context), qPrintable(m.source),
                    qPrintable(m.comment));
        ++missing;
    }
    std::printf("%d of %lld messages without a translation\n", missing,
                static_cast<long long>(messages.size()));
    return missing == 0 ? 0 : 1;
}

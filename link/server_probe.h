#pragma once
// Whether a serial device server takes connections again, found out without
// waiting: an attempt to connect runs in the background and is closed as
// soon as the server accepts it. The reconnector asks this before it opens a
// lost network line, since an open that nothing answers holds the window up
// for seconds.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpSocket>

namespace zevido {

class ServerProbe : public QObject {
    Q_OBJECT
public:
    // An attempt not answered by then is given up and the next look starts
    // another.
    static constexpr int kGiveUpMs = 5000;

    explicit ServerProbe(QObject* parent = nullptr);

    // True once the server of `address` (rfc2217:// or tcp://) accepted an
    // attempt since the last true; otherwise starts one when none runs.
    bool Answered(const QString& address);
    void Stop();

private:
    QTcpSocket m_socket;
    QString m_address;
    QElapsedTimer m_started;
    bool m_answered = false;
};

}  // namespace zevido

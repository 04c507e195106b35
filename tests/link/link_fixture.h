#pragma once
// A link opened on the slave of a pseudo-terminal whose master the test holds,
// with a private settings store and a user interface that records.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "link/link_context.h"
#include "tests/link/pty_peer.h"
#include "tests/link/test_env.h"

namespace zevido::test {

class RecordingUi : public LinkUi {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    void ShowCommError(const QString& text) override { commErrors << text; }
    void RunLogin() override {
        ++logins;
        if (login) login();
    }
    QStringList messages, commErrors;
    int logins = 0;
    std::function<void()> login;
};

class LinkOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetDevice(1, QString::fromStdString(peer.SlavePath()));
        link.SpecialCode = 'A';
        link.SetUi(&ui);
        ASSERT_TRUE(link.OpenPort(settings, 9600)) << link.Port.LastOpenError().toStdString();
    }

    TestConfig store;
    PtyPeer peer;
    RecordingUi ui;
    Link link;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    // Where a test reads replies with the port's own calls.
    CFrameBuffer rx;

    QString Device() const { return QString::fromStdString(peer.SlavePath()); }
};

}  // namespace zevido::test

// The demo host started on a folder that holds no server says so, and does not start.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "host/RequestList.h"
#include "support/TestServer.h"

TEST(HostStart, AnEmptyFolderSaysThereIsNoServerThere) {
    QTemporaryDir empty;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLET_BINARY_DIR "/quillet-demo"),
            {"--server", empty.path(), "--home", empty.path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    const QString said = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(said.contains(QString("there is no server in %1").arg(empty.path()))) << said.toStdString();
}

// A server folder whose name holds ";" and quotes is still the one Data Source.
TEST(HostStart, AServerFolderNamedWithSemicolonsAndQuotesOpens) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("lab;Integrated Security=x 'one' \"two\"");
    ASSERT_TRUE(QDir().rename(server.folder(), folder));
    EXPECT_FALSE(host::loadRequests(folder).empty());
    ASSERT_TRUE(QDir().rename(folder, server.folder()));
}

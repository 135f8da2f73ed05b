// The server tool as an administrator runs it: passwords from standard input and never from the
// command line, the integrity check of the five files, and the component's own T-SQL forms.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"
#include "support/TestServer.h"

namespace {

// The exit code stays -1 when the tool did not finish. The tests expect 0, 1 or 2, so a tool that
// hangs or cannot start never passes for a valid outcome.
struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// Runs the tool to its end and collects what it wrote. The arguments go to the process as a list,
// without a shell, so blanks in an SQL text need no quoting.
ToolRun tool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(QUILLET_BINARY_DIR "/quillet-server"), args);
    p.write(input);
    // Closing the channel gives the tool an end of input. Otherwise a tool waiting for a password
    // that was not supplied would sit there until the 60 seconds are over.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Tries a real connection instead of looking into the login table. Every vb::Error counts as a
// failed login, so false does not say whether the password, the login or the folder was the cause.
bool logsIn(const QString& folder, const QString& user, const QString& password) {
    try {
        ado::Connection cn;
        cn.Open(testsupport::connectionStringFor(folder, user, password));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

TEST(ServerTool, PasswordsComeFromStandardInputNeverFromTheCommandLine) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("server");
    const ToolRun created =
        tool({"create", folder, "--login", "alice", "--login", "bob"}, "first;pw\nsecond pw\n");
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_TRUE(logsIn(folder, "alice", "first;pw"));
    EXPECT_TRUE(logsIn(folder, "bob", "second pw"));

    EXPECT_EQ(tool({"add-login", folder, "carol"}, "third\n").exitCode, 0);
    EXPECT_TRUE(logsIn(folder, "carol", "third"));

    // A password on the command line is refused, and nothing is made or changed.
    const ToolRun refused = tool({"add-login", folder, "dave", "on-the-line"});
    // Exit code 2 stands for a wrongly written command; a password missing from the input, further
    // down, gives 1.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("never give one on the command line")) << refused.err.toStdString();
    EXPECT_FALSE(logsIn(folder, "dave", "on-the-line"));
    EXPECT_EQ(tool({"create", tmp.filePath("other"), "--login", "erin", "pw"}).exitCode, 2);
    EXPECT_FALSE(QFile::exists(tmp.filePath("other")));

    // Without a password to read, no half-made server is left behind.
    const ToolRun missing = tool({"create", tmp.filePath("third"), "--login", "frank"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("no password given for frank")) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.filePath("third")));
}

TEST(ServerTool, CheckRunsTheIntegrityCheckOnAllFiveFilesAndFailsOnDamage) {
    testsupport::TestServer server;
    const ToolRun intact = tool({"check", server.folder()});
    EXPECT_EQ(intact.exitCode, 0);
    EXPECT_EQ(intact.out,
              "master.db: ok\nLABORATORY.db: ok\nPatient_Data.db: ok\nBUILD_FILE.db: ok\nInventory.db: ok\n");

    QFile f(server.folder() + "/BUILD_FILE.db");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The first 4096 bytes, with SQLite's file header, stay as they are, and bytes 4096 to 12287
    // are overwritten. ReadWrite keeps the rest of the file, where WriteOnly alone would empty it,
    // and close() puts the bytes on disk before the tool reads them.
    f.seek(4096);
    f.write(QByteArray(8192, '\xAB'));
    f.close();
    const ToolRun damaged = tool({"check", server.folder()});
    EXPECT_EQ(damaged.exitCode, 1);
    // Damage in one file must not end the check: Inventory.db comes after BUILD_FILE.db and still
    // has to be reported.
    EXPECT_TRUE(damaged.out.contains("LABORATORY.db: ok\n"));
    EXPECT_FALSE(damaged.out.contains("BUILD_FILE.db: ok")) << damaged.out.toStdString();
    EXPECT_TRUE(damaged.out.contains("Inventory.db: ok\n"));
}

TEST(ServerTool, SqlReadsTheComponentsOwnFormsThroughTheDialect) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    // The expected count is read with SQLite's own "Inventory.tbItemStock", while the tool is
    // given the T-SQL form with two dots.
    const QString expected = server.value("select count(*) from Inventory.tbItemStock");
    const ToolRun r = tool({"sql", server.folder(), "select count(*) as N from Inventory..tbItemStock"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "N\n" + expected + "\n");
    // One statement covers "top 1", ISNULL and a three-part table name. It needs the demo data,
    // since without a request in the table there would be no row to print.
    const ToolRun top = tool(
        {"sql", server.folder(), "select top 1 ISNULL(null, 'x') as V from LABORATORY.dbo.tbLabRequest"});
    EXPECT_EQ(top.out, "V\nx\n") << top.err.toStdString();
}

}  // namespace

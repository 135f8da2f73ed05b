#pragma once
// The fixture of the component's tests: a fresh embedded server and a fresh Session; the class
// registry in a temporary file with the component and the suite's stand-ins registered (or some
// left out); the per-user settings store in a temporary folder holding the connection settings for
// the server; the statement trace; seeding helpers; the scripted user; and the host object,
// created by ProgID and called late-bound as a real host calls it.
//
//   LabFixture lab;
//   lab.seedRequest("R100").exam("H", "0");
//   lab.user.onShown("frmAPTT", [](ui::Form& w, User&) { w.Unload(); });
//   lab.host->call("Show_Pelloc", "R100");
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "TestServer.h"
#include "UserScript.h"
#include "core/Session.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Trace.h"
#include "platform/com/Dispatch.h"

struct LabOptions {
    bool registerComponent = true;
    bool examSearch = true;    // Harrowen.clslabexams registered
    bool resultViewer = true;  // mossgate.labresultviewer registered
    bool createHost = true;    // host created by the constructor
    bool demoData = false;     // the server holds the demo data
};

class LabFixture {
public:
    explicit LabFixture(LabOptions options = {});
    ~LabFixture();
    LabFixture(const LabFixture&) = delete;
    LabFixture& operator=(const LabFixture&) = delete;

    // Creates the host object by ProgID, as a host does (errors reach the caller).
    com::ObjectPtr createHost();

    // A request with its patient and examination, written when the statement ends:
    //   lab.seedRequest("R100").exam("H", "0").reagent("RG-1", "LOC-1");
    class Seed {
    public:
        Seed(LabFixture& lab, QString requestNum);
        ~Seed() noexcept(false);
        Seed& exam(const QString& formType, const QString& valueType);
        Seed& examCode(const QString& code);
        Seed& hospNum(const QString& hospNum);
        Seed& reagent(const QString& reagentCode, const QString& locationId);

    private:
        LabFixture& lab_;
        testsupport::TestServer::Request request_;
        QString reagentCode_, locationId_;
        bool codeGiven_ = false;
    };
    Seed seedRequest(const QString& requestNum) { return Seed(*this, requestNum); }

    // Statements of the test's own, through the data layer; they are kept out of trace().
    void exec(const QString& sql, const QList<com::Variant>& values = {});
    // The first column of the first row as text ("" for NULL, "<no row>" when none).
    QString query(const QString& sql, const QList<com::Variant>& values = {});

    // A setting of the "TRAVIN Current User" store, section "Connection".
    void setSetting(const QString& key, const QString& value);
    void removeSetting(const QString& key);

    // What the component sent, without the fixture's own statements.
    QList<ado::TraceEntry> traced() const;
    QStringList calls() const;

    testsupport::TestServer server;
    QTemporaryDir dir;
    core::Session& session;
    User user;
    com::ObjectPtr host;

private:
    template <class F>
    auto untraced(F&& f);

    ado::Trace trace_;
    std::vector<std::pair<qsizetype, qsizetype>> own_;  // trace ranges of the fixture's statements
    ado::Connection db_;
};

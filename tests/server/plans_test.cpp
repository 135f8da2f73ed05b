// How the stored procedures reach the tables that grow with the laboratory's work (requests, the
// logbook, results, sign-offs, stock cards): every statement of every procedure on the server is
// planned against a laboratory of 10,000 requests, first with the statistics the server was created
// with and then with fresh ones. No plan reads such a table from end to end, and with fresh
// statistics no plan searches it by a key that many of its rows share (an examination's requests).
// The small set-up tables (examinations, reagents, technologists) may be scanned.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include "platform/ado/Procedure.h"
#include "platform/ado/Server.h"
#include "platform/vb/Error.h"
#include "support/TestServer.h"

using testsupport::TestServer;

namespace {

constexpr int Requests = 10000;
constexpr int RowsPerKey = 20;  // what one search of a growing table may reach, on average

const QString procedureFolder = QStringLiteral(QUILLET_SOURCE_DIR "/server/procedures");

bool growing(const QString& table) {
    static const QRegularExpression names(
        "^(tbLabRequest|tbLabLogbook|tbLabResult\\w*|tblabinstrumentdl\\w*|tbLabSignOff|tbStockCard)$",
        QRegularExpression::CaseInsensitiveOption);
    return names.match(table).hasMatch();
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// A procedure body's statements, one by one.
QStringList statements(const QString& body) {
    QStringList out;
    QString pending;
    for (const QString& line : body.split('\n')) {
        pending += line + '\n';
        if (sqlite3_complete(pending.toUtf8().constData())) {
            if (!pending.trimmed().isEmpty()) out << pending.trimmed();
            pending.clear();
        }
    }
    if (!pending.trimmed().isEmpty()) out << pending.trimmed();
    return out;
}

// The tables a statement names, by the alias it gives them (and by their own names).
QHash<QString, QString> tablesByAlias(const QString& sql) {
    static const QRegularExpression named(
        R"(\b(?:from|join|update|into)\s+(?:\w+\.)?(\w+)(?:\s+(?:as\s+)?(\w+))?)",
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {"on",    "where", "join",    "left",   "inner",
                                         "group", "order", "set",     "using",  "limit",
                                         "union", "cross", "natural", "values", "select"};
    QHash<QString, QString> out;
    for (auto it = named.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString table = m.captured(1);
        out.insert(table.toLower(), table);
        const QString alias = m.captured(2);
        if (!alias.isEmpty() && !keywords.contains(alias.toLower())) out.insert(alias.toLower(), table);
    }
    return out;
}

// The server's indexes by name: their table and their statistics ("rows, rows per key of the first
// column, of the first two, ...").
struct Index {
    QString table;
    QList<double> stat;
};

QHash<QString, Index> indexes(const QString& folder) {
    QHash<QString, Index> out;
    for (const char* db : {"main", "Patient_Data", "BUILD_FILE", "Inventory"}) {
        for (const QStringList& row :
             ado::server::shell(
                 folder, QString("select name, tbl_name from %1.sqlite_master where type = 'index'").arg(db))
                 .rows)
            out[row[0].toLower()].table = row[1];
        const auto stats = ado::server::shell(
            folder, QString("select name from %1.sqlite_master where name = 'sqlite_stat1'").arg(db));
        if (stats.rows.isEmpty()) continue;
        for (const QStringList& row :
             ado::server::shell(
                 folder, QString("select idx, stat from %1.sqlite_stat1 where idx is not null").arg(db))
                 .rows) {
            QList<double> numbers;
            for (const QString& n : row[1].split(' ')) {
                bool ok = false;
                const double v = n.toDouble(&ok);
                if (ok) numbers << v;
            }
            out[row[0].toLower()].stat = numbers;
        }
    }
    return out;
}

// Fills the demo server with a laboratory's work: requests over the demo's examinations for 2,000
// patients, three to a charge slip, each saved once with two result rows and a fixed-field row,
// signed off, and its reagent use on the stock card.
void grow(const QString& folder) {
    const QString n = QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ")
                          .arg(Requests);
    ado::server::runScript(folder, "Patient_Data",
                           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000) "
                           "insert into tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
                           "select printf('G%06d', i), printf('Patient %d', i), 'Grown', "
                           "case i % 2 when 0 then 'F' else 'M' end, '1980-01-01 00:00:00' from n");
    ado::server::runScript(
        folder, "LABORATORY",
        n +
            "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
            "select printf('G-%06d', i), printf('G%06d', 1 + i % 2000), e.Code, printf('CS-G%06d', i / 3), "
            "'2024-05-06 08:00:00' from n "
            "join (select row_number() over (order by Code) - 1 as k, Code from tbLabExam) e "
            "  on e.k = n.i % (select count(*) from tbLabExam);" +
            "insert into tbLabLogbook (RequestNum, HospNum, LabExamId, RefNum, EmployeeCode, "
            "SampleSubmitted) "
            "select RequestNum, HospNum, ExamCode, RefNum, 'MT-0101', RequestDate from tbLabRequest "
            "where RequestNum like 'G-%';"
            "insert into tbLabResultHeader (RequestNum, ResultDate) "
            "select RequestNum, RequestDate from tbLabRequest where RequestNum like 'G-%';"
            "insert into tbLabResultNValues (RequestNum, ItemId, strResult) "
            "select r.RequestNum, x.ItemId, '5.4' from tbLabRequest r, (select 'A' as ItemId union all "
            "select 'B') x where r.RequestNum like 'G-%';"
            "insert into tbLabResultHcodes (RequestNum, Result1) "
            "select RequestNum, '12.5' from tbLabRequest where RequestNum like 'G-%';"
            "insert into tbLabSignOff (RequestNum, MedTechID) "
            "select RequestNum, 'MT-0101' from tbLabRequest where RequestNum like 'G-%';" +
            n +
            "insert into Inventory.tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, DocNum) "
            "select printf('LG-%06d', i), 'RG-' || (i % 7), -1, 'LAB', '2024-05-06 08:00:00', 'MRG' || (i % "
            "7) "
            "from n");
}

struct Finding {
    QString procedure, statement, plan;
};

// Plans every statement of every procedure and lists the lines that reach a growing table badly:
// a scan, an automatic index (built by a scan), and where statistics are given a search whose key
// prefix reaches more than RowsPerKey rows.
std::vector<Finding> badPlans(const QString& folder, bool checkKeys) {
    const QHash<QString, Index> known = indexes(folder);
    static const QRegularExpression line(R"(^(SCAN|SEARCH) (\S+)(?: USING (.*))?$)");
    static const QRegularExpression indexName(R"(INDEX (\w+)(?: \((.*)\))?)");
    std::vector<Finding> out;
    for (const QString& file : QDir(procedureFolder).entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        const ado::ProcedureDeclaration decl = ado::parseProcedure(readText(procedureFolder + "/" + file));
        for (const QString& sql : statements(decl.body)) {
            const QHash<QString, QString> tables = tablesByAlias(sql);
            QList<QStringList> plan;
            try {
                plan = ado::server::shell(folder, "explain query plan " + sql).rows;
            } catch (const vb::Error& e) {
                // A table the body makes for itself (a temporary one) exists only when it runs.
                if (e.description().contains("no such table")) continue;
                throw;
            }
            for (const QStringList& row : plan) {
                const QString detail = row.value(3);
                const QRegularExpressionMatch m = line.match(detail);
                if (!m.hasMatch()) continue;
                const QRegularExpressionMatch ix = indexName.match(m.captured(3));
                const QString index = ix.hasMatch() ? ix.captured(1).toLower() : QString();
                const QString table =
                    known.contains(index) ? known[index].table : tables.value(m.captured(2).toLower());
                if (!growing(table)) continue;
                bool bad = m.captured(1) == "SCAN" || detail.contains("AUTOMATIC");
                if (!bad && checkKeys && known.contains(index)) {
                    const qsizetype equal = ix.captured(2).count("=?");
                    const QList<double>& stat = known[index].stat;
                    bad = equal > 0 && equal < stat.size() && stat[equal] > RowsPerKey;
                }
                if (bad) out.push_back({decl.name, sql, detail});
            }
        }
    }
    return out;
}

void expectNone(const std::vector<Finding>& found) {
    for (const Finding& f : found)
        ADD_FAILURE() << f.procedure.toStdString() << ": " << f.plan.toStdString() << "\n"
                      << f.statement.toStdString();
}

TEST(Plans, NoProcedureReadsAGrowingTableFromEndToEndOrByAWideKey) {
    TestServer server(TestServer::Data::Demo);
    grow(server.folder());
    ASSERT_GE(server.value("select count(*) from tbLabRequest").toInt(), Requests);
    {
        SCOPED_TRACE("the statistics the server was created with");
        expectNone(badPlans(server.folder(), false));
    }
    ado::server::updateStatistics(server.folder());
    {
        SCOPED_TRACE("fresh statistics");
        expectNone(badPlans(server.folder(), true));
    }
}

// The check finds what it is meant to find: without the charge slip's index, the reagent items of
// a slip are looked up through every request of its examinations.
TEST(Plans, TheCheckFindsASearchThroughAnExaminationsRequests) {
    TestServer server(TestServer::Data::Demo);
    grow(server.folder());
    ado::server::runScript(server.folder(), "LABORATORY", "drop index ixLabRequestRefNum");
    ado::server::updateStatistics(server.folder());
    QStringList procedures;
    for (const Finding& f : badPlans(server.folder(), true)) procedures << f.procedure;
    EXPECT_TRUE(procedures.contains("Lab_Inv_RetrieveReagent_PerExam")) << procedures.join(' ').toStdString();
}

}  // namespace

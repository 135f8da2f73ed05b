// quillet-server: creates and looks after an embedded database server folder.
//
//   quillet-server create <folder> [--demo] [--login USER]... [--login-os-user]
//   quillet-server add-login <folder> USER
//   quillet-server add-login <folder> --os-user [NAME]   (the OS user running this by default)
//   quillet-server load-procedures <folder>
//   quillet-server check <folder>                        (integrity of the five files; 1 on damage)
//   quillet-server sql <folder> "<statement>"
//   quillet-server shell <folder>
//
// A password is never taken from the command line (it would show in the process list and the
// shell's history): each SQL log-in's password is asked for without echo on a terminal, or read
// as one line of standard input, in the order the log-ins are named.
// The sql and shell commands read the component's own T-SQL forms (Inventory..tbItemStock) as the
// component's connections do, with the server's collation.
// Every command accepts --source DIR, the folder holding schema/, procedures/ and demo/;
// by default the server/ folder of the source tree this program was built from.
#include <pwd.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

#include "platform/ado/Dialect.h"
#include "platform/ado/Server.h"
#include "platform/vb/Error.h"

namespace {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usage() {
    err() << "usage: quillet-server create <folder> [--demo] [--login USER]... [--login-os-user]\n"
             "       quillet-server add-login <folder> USER | --os-user [NAME]\n"
             "       quillet-server load-procedures <folder>\n"
             "       quillet-server check <folder>\n"
             "       quillet-server sql <folder> \"<statement>\"\n"
             "       quillet-server shell <folder>\n"
             "options: --source DIR   the folder holding schema/, procedures/ and demo/\n"
             "Passwords are asked for on the terminal (no echo) or read from standard input, one a line;\n"
             "never give one on the command line.\n";
    err().flush();
    return 2;
}

QString osUser() {
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// A log-in's password: asked for without echo on a terminal, else the next line of standard input.
QString readPassword(const QString& user) {
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        err() << "Password for " << user << ": ";
        err().flush();
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    static QTextStream in(stdin);
    QString line;
    const bool read = in.readLineInto(&line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        err() << "\n";
        err().flush();
    }
    if (!read) throw std::runtime_error(("no password given for " + user).toStdString());
    return line;
}

// Prints the rows of the first statement that returned any, tab-separated under their column names.
void print(const ado::server::ShellResult& r, QTextStream& out) {
    if (r.columns.isEmpty()) return;
    out << r.columns.join('\t') << "\n";
    for (const QStringList& row : r.rows) out << row.join('\t') << "\n";
    out.flush();
}

// Reads statements ended by ";" from the input and runs each, printing its rows.
int shell(const QString& folder, QTextStream& in, QTextStream& out) {
    QString pending;
    int failures = 0;
    auto run = [&] {
        try {
            print(ado::server::shell(folder, ado::rewriteTSql(pending.trimmed())), out);
        } catch (const vb::Error& e) {
            err() << e.description() << "\n";
            err().flush();
            ++failures;
        }
        pending.clear();
    };
    while (!in.atEnd()) {
        pending += in.readLine() + "\n";
        if (pending.trimmed().endsWith(';')) run();
    }
    if (!pending.trimmed().isEmpty()) run();
    return failures ? 1 : 0;
}

int loadProcedures(const QString& folder, const QDir& source) {
    const QDir dir(source.filePath("procedures"));
    const QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (const QString& f : files) ado::server::addProcedure(folder, readText(dir.filePath(f)));
    return int(files.size());
}

struct Args {
    QString command, folder;
    QDir source{QStringLiteral(QUILLET_SOURCE_DIR "/server")};
    bool demo = false, loginOsUser = false;
    QStringList logins;  // SQL log-ins, their passwords read when they are added
    QStringList rest;
};

std::optional<Args> parse(const QStringList& argv) {
    Args a;
    QStringList positional;
    for (qsizetype i = 1; i < argv.size(); ++i) {
        const QString& s = argv[i];
        if (s == "--source" && i + 1 < argv.size()) {
            a.source = QDir(argv[++i]);
        } else if (s == "--demo") {
            a.demo = true;
        } else if (s == "--login-os-user") {
            a.loginOsUser = true;
        } else if (s == "--login" && i + 1 < argv.size()) {
            a.logins << argv[++i];
        } else if (s.startsWith("--") && s != "--os-user") {
            return std::nullopt;
        } else {
            positional << s;
        }
    }
    if (positional.size() < 2) return std::nullopt;
    a.command = positional.takeFirst();
    a.folder = positional.takeFirst();
    a.rest = positional;
    return a;
}

using Logins = QList<std::pair<QString, QString>>;  // user, password

// Every password is read before anything is changed, so a missing one leaves no half-made server.
Logins readPasswords(const QStringList& users) {
    Logins out;
    for (const QString& user : users) out.append({user, readPassword(user)});
    return out;
}

void addLogins(const QString& folder, const Logins& logins, const QStringList& osUsers) {
    QTextStream out(stdout);
    for (const auto& [user, password] : logins) {
        ado::server::addLogin(folder, user, password);
        out << "added the SQL log-in " << user << "\n";
    }
    for (const QString& user : osUsers) {
        ado::server::addOsLogin(folder, user);
        out << "added the OS user " << user << "\n";
    }
}

int run(const Args& a) {
    if (a.command == "create") {
        if (!a.rest.isEmpty()) return usage();
        const Logins logins = readPasswords(a.logins);
        const int n = ado::server::createFromSources(a.folder, a.source.path(), a.demo);
        QTextStream(stdout) << "created " << a.folder << " with " << n << " procedures"
                            << (a.demo ? " and the demo data" : "") << "\n";
        addLogins(a.folder, logins, a.loginOsUser ? QStringList{osUser()} : QStringList{});
        return 0;
    }
    if (a.command == "add-login") {
        if (a.rest.value(0) == "--os-user" && a.rest.size() <= 2)
            addLogins(a.folder, {}, {a.rest.size() == 2 ? a.rest[1] : osUser()});
        else if (a.rest.size() == 1 && a.rest[0] != "--os-user")
            addLogins(a.folder, readPasswords({a.rest[0]}), {});
        else
            return usage();
        return 0;
    }
    if (a.command == "load-procedures") {
        if (!a.rest.isEmpty()) return usage();
        QTextStream(stdout) << "loaded " << loadProcedures(a.folder, a.source) << " procedures\n";
        return 0;
    }
    if (a.command == "check") {
        if (!a.rest.isEmpty()) return usage();
        QTextStream out(stdout);
        bool intact = true;
        for (const ado::server::FileCheck& c : ado::server::checkFiles(a.folder)) {
            out << c.file << ": " << c.result << "\n";
            intact = intact && c.result == "ok";
        }
        return intact ? 0 : 1;
    }
    if (a.command == "sql") {
        if (a.rest.size() != 1) return usage();
        QTextStream out(stdout);
        print(ado::server::shell(a.folder, ado::rewriteTSql(a.rest[0])), out);
        return 0;
    }
    if (a.command == "shell") {
        if (!a.rest.isEmpty()) return usage();
        QTextStream in(stdin), out(stdout);
        return shell(a.folder, in, out);
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto args = parse(app.arguments());
    if (!args) return usage();
    try {
        return run(*args);
    } catch (const vb::Error& e) {
        err() << "quillet-server: " << e.description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err() << "quillet-server: " << e.what() << "\n";
        return 1;
    }
}

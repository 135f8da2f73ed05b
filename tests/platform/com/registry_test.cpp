/*
 * Tests the class registry, a settings file that maps a ProgID to a CLSID and the library serving
 * it, and the creation of objects through it. A class can be created only if it has an entry in
 * the file and its library serves that CLSID from its in-process table. The fixture gives each
 * test a new registry file, while the in-process table is filled once and shared by the tests.
 * Made-up classes stand in different states, such as served without a factory, to reach the
 * separate failures.
 */
#include "platform/com/Registry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/vb/Error.h"

namespace {

// One C++ type plays several registered classes; which one it is depends on the description it was
// given.
class Gizmo : public com::Object {
public:
    explicit Gizmo(const com::ClassInfo& info) : info_(info) {}
    const com::ClassInfo& classInfo() const override { return info_; }

private:
    // A reference and not a copy, so the description has to outlive the object.
    const com::ClassInfo& info_;
};

// Builds a class without members and without a factory, so it cannot be created until a caller
// sets create. The interface id is random and differs from run to run, so tests should compare the
// CLSID only.
com::ClassInfo makeClass(const char* name, const char* progId, const char* clsid) {
    com::ClassInfo info{name, progId, com::guid(clsid), QStringLiteral("_") + name, QUuid::createUuid(),
                        {},   {}};
    return info;
}

// Classes of a made-up component; each test decides which are in the process and in the file.
struct TestClasses {
    com::ClassInfo widget = makeClass("Widget", "Testing.Widget", "{0B6E5A01-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    com::ClassInfo gadget = makeClass("Gadget", "Testing.Gadget", "{0B6E5A02-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    com::ClassInfo unserved =
        makeClass("Unserved", "Testing.Unserved", "{0B6E5A03-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    com::ClassInfo abstract =
        makeClass("Abstract", "Testing.Abstract", "{0B6E5A04-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    com::ClassInfo failing =
        makeClass("Failing", "Testing.Failing", "{0B6E5A05-3C2D-4F1E-9A8B-7C6D5E4F3A21}");

    // Puts the classes into their states. Unserved has a factory but is left out of the in-process
    // table, abstract is in the table without a factory, and failing has a factory that raises an
    // error.
    TestClasses() {
        // The lambdas capture this, so a copied or moved TestClasses would still refer to the old
        // object. The single static instance below avoids that.
        widget.create = [this] { return std::make_shared<Gizmo>(widget); };
        gadget.create = [this] { return std::make_shared<Gizmo>(gadget); };
        unserved.create = [this] { return std::make_shared<Gizmo>(unserved); };
        failing.create = []() -> com::ObjectPtr { vb::raise(vb::errInvalidCall); };
        // The table refers to these very objects rather than to copies, so they must stay alive as
        // long as it is in use.
        for (const com::ClassInfo* c : {&widget, &gadget, &abstract, &failing}) com::addClass(*c);
    }
};

// Built on first use and kept until the process ends, so the classes are added to the shared table
// once, however many tests run.
TestClasses& classes() {
    static TestClasses instance;
    return instance;
}

class ClassRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The registry subfolder does not exist yet, so registering a class must create it too.
        path = dir.filePath(QStringLiteral("registry/classes.ini"));
        qputenv("QUILLET_CLASS_REGISTRY", QFile::encodeName(path));
    }
    // The environment belongs to the whole process, so the override must not outlast the test.
    void TearDown() override { qunsetenv("QUILLET_CLASS_REGISTRY"); }

    QTemporaryDir dir;
    QString path;
    TestClasses& c = classes();
};

// Returns the number of the VB error raised by f, or 0 if there was none.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// The library file a symbol of this process comes from.
QString fileOf(void* symbol) {
    // Gives an empty string if the dynamic loader cannot match the address to a loaded file.
    Dl_info info{};
    return dladdr(symbol, &info) ? QString::fromLocal8Bit(info.dli_fname) : QString();
}

TEST_F(ClassRegistry, RegistrationWritesEntriesInAnOwnerOnlyFile) {
    ASSERT_EQ(com::registerServer({&c.widget, &c.gadget}, QStringLiteral("lib/libsample.so")), com::hrOk);

    // The lookup ignores case, while the entry found gives the ProgID as the class declares it.
    const auto widget = com::findRegistration(QStringLiteral("TESTING.widget"));
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->progId, "Testing.Widget");
    EXPECT_EQ(widget->clsid, c.widget.clsid);
    EXPECT_EQ(widget->library, "lib/libsample.so");
    ASSERT_TRUE(com::findRegistration(QStringLiteral("Testing.Gadget")));
    EXPECT_FALSE(com::findRegistration(QStringLiteral("Testing.Unserved")));

    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The file holds the CLSID as braced text.
    QSettings file(path, QSettings::IniFormat);
    // The key under ProgID is in lower case, which allows a lookup in any case.
    EXPECT_EQ(file.value(QStringLiteral("ProgID/testing.widget")).toString(),
              "{0B6E5A01-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
}

TEST_F(ClassRegistry, UnregistrationRemovesExactlyItsClasses) {
    ASSERT_EQ(com::registerServer({&c.widget, &c.gadget, &c.failing}), com::hrOk);
    const QStringList before = QSettings(path, QSettings::IniFormat).allKeys();

    ASSERT_EQ(com::unregisterServer({&c.widget, &c.failing}), com::hrOk);
    EXPECT_FALSE(com::findRegistration(QStringLiteral("Testing.Widget")));
    EXPECT_FALSE(com::findRegistration(QStringLiteral("Testing.Failing")));
    EXPECT_TRUE(com::findRegistration(QStringLiteral("Testing.Gadget")));

    const QStringList after = QSettings(path, QSettings::IniFormat).allKeys();
    EXPECT_EQ(before.size() - after.size(), 6);  // ProgID, then ProgID and library under the CLSID, twice
    for (const QString& key : after)
        EXPECT_FALSE(key.contains(QLatin1String("0B6E5A01"))) << key.toStdString();

    // Checked again because removing entries rewrites the file, and that must not widen its
    // permissions.
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ClassRegistry, UnregistrationLeavesAProgIdThatNowNamesAnotherClass) {
    // Shares the ProgID with widget but has another CLSID, as when a newer class takes over a
    // name.
    com::ClassInfo successor =
        makeClass("Widget", "Testing.Widget", "{0B6E5A09-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    ASSERT_EQ(com::registerServer({&c.widget}), com::hrOk);
    ASSERT_EQ(com::registerServer({&successor}), com::hrOk);
    // The ProgID entry now points to the successor, so it may be removed only if it still holds
    // the CLSID being unregistered. Removing it by name alone would cut off the newer class.
    ASSERT_EQ(com::unregisterServer({&c.widget}), com::hrOk);
    const auto reg = com::findRegistration(QStringLiteral("Testing.Widget"));
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->clsid, successor.clsid);
}

TEST_F(ClassRegistry, CreateObjectMakesARegisteredClassOfThisLibrary) {
    // No library is given, so the entries refer to the library that holds the registry code
    // itself.
    ASSERT_EQ(com::registerServer({&c.widget, &c.gadget}), com::hrOk);
    const com::ObjectPtr widget = com::CreateObject(QStringLiteral("testing.WIDGET"));
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->className(), "Widget");
    EXPECT_EQ(com::CreateObject(QStringLiteral("Testing.Gadget"))->className(), "Gadget");
}

TEST_F(ClassRegistry, CreateObjectFailsWith429) {
    // Gadget is left out on purpose: it is in the in-process table, yet without an entry in the
    // file it must not be created.
    ASSERT_EQ(com::registerServer({&c.widget, &c.unserved, &c.abstract}), com::hrOk);
    com::ClassInfo elsewhere =
        makeClass("Elsewhere", "Testing.Elsewhere", "{0B6E5A06-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    com::ClassInfo noExports =
        makeClass("NoExports", "Testing.NoExports", "{0B6E5A07-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    ASSERT_EQ(com::registerServer({&elsewhere}, dir.filePath(QStringLiteral("libmissing.so"))), com::hrOk);
    // Uses the library that contains qVersion, a real file that loads but lacks the export, unlike
    // the missing file above.
    ASSERT_EQ(com::registerServer({&noExports}, fileOf(reinterpret_cast<void*>(&qVersion))), com::hrOk);

    const struct {
        const char* progId;
        const char* why;
    } cases[] = {
        {"Testing.Gadget", "ProgID not registered"},
        {"", "no ProgID"},
        {"Testing.Unserved", "the library does not serve the registered CLSID"},
        {"Testing.Abstract", "the class has no factory"},
        {"Testing.Elsewhere", "the library file does not exist"},
        {"Testing.NoExports", "the library has no class-object export"},
    };
    // The different causes must look the same to the caller, with one error number and one text. A
    // case that creates an object is reported without stopping the loop.
    for (const auto& k : cases) {
        try {
            com::CreateObject(QString::fromLatin1(k.progId));
            ADD_FAILURE() << k.why;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::errCantCreate) << k.why;
            EXPECT_EQ(e.description(), "ActiveX component can't create object") << k.why;
        }
    }

    // With no registry file at all.
    qputenv("QUILLET_CLASS_REGISTRY", QFile::encodeName(dir.filePath(QStringLiteral("none.ini"))));
    EXPECT_EQ(errorOf([] { com::CreateObject(QStringLiteral("Testing.Widget")); }), vb::errCantCreate);
}

TEST_F(ClassRegistry, OneCallMakesASiblingReachableAndALeftOutOneIsNot) {
    // Static because the table keeps referring to a class after the test has ended, and because
    // the factories use these variables without capturing them.
    static com::ClassInfo one = makeClass("One", "Sibling.One", "{0B6E5A11-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    static com::ClassInfo two = makeClass("Two", "Sibling.Two", "{0B6E5A12-3C2D-4F1E-9A8B-7C6D5E4F3A21}");
    one.create = [] { return std::make_shared<Gizmo>(one); };
    two.create = [] { return std::make_shared<Gizmo>(two); };

    // Does both steps at once: it adds the class to the in-process table and writes its entry with
    // the path of this library.
    ASSERT_EQ(com::registerClasses({&one}), com::hrOk);
    EXPECT_EQ(com::CreateObject(QStringLiteral("Sibling.One"))->className(), "One");
    EXPECT_EQ(com::findRegistration(QStringLiteral("Sibling.One"))->library, com::libraryPath());
    EXPECT_EQ(errorOf([] { com::CreateObject(QStringLiteral("Sibling.Two")); }), vb::errCantCreate);
}

TEST_F(ClassRegistry, CreateObjectPassesTheClassInitialisersErrorOn) {
    ASSERT_EQ(com::registerServer({&c.failing}), com::hrOk);
    // The factory was found and ran, so its own error must come through and not be replaced by
    // errCantCreate.
    EXPECT_EQ(errorOf([] { com::CreateObject(QStringLiteral("Testing.Failing")); }), vb::errInvalidCall);
}

TEST_F(ClassRegistry, ServerExportsServeTheInProcessTable) {
    EXPECT_TRUE(com::libraryPath().endsWith(QLatin1String("/libquillet.so")));
    EXPECT_TRUE(QFileInfo(com::libraryPath()).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(com::libraryPath()));

    // RTLD_NOLOAD yields a handle only if the library is loaded already, so no second copy with an
    // empty table can be tested by mistake. The handle still counts as a reference, which dlclose
    // gives back at the end.
    void* library = dlopen(QFile::encodeName(com::libraryPath()).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the library is the one already loaded";
    auto getClass = reinterpret_cast<decltype(&DllGetClassObject)>(dlsym(library, "DllGetClassObject"));
    auto canUnload = reinterpret_cast<decltype(&DllCanUnloadNow)>(dlsym(library, "DllCanUnloadNow"));
    ASSERT_TRUE(getClass && canUnload);

    const com::ClassFactory* factory = nullptr;
    EXPECT_EQ(getClass("{0B6E5A01-3C2D-4F1E-9A8B-7C6D5E4F3A21}", &factory), com::hrOk);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(&factory->info(), &c.widget);
    // The exported function and the direct call must give the same factory object, not two equal
    // ones.
    EXPECT_EQ(com::getClassObject(c.widget.clsid), factory);

    // The factory pointer still holds the earlier result, so the next check proves that a failed
    // call resets it to null.
    EXPECT_EQ(getClass("{0B6E5A03-3C2D-4F1E-9A8B-7C6D5E4F3A21}", &factory), com::hrClassNotAvailable);
    EXPECT_EQ(factory, nullptr);

    const int before = com::Object::liveCount();
    {
        com::ObjectPtr object = com::getClassObject(c.widget.clsid)->createInstance();
        // A live object must keep the library from being unloaded.
        EXPECT_EQ(canUnload(), com::hrFalse);
    }
    // Objects left over from elsewhere would also block unloading, so the positive answer is
    // checked only if there were none at the start.
    if (before == 0) {
        EXPECT_EQ(canUnload(), com::hrOk);
    }
    dlclose(library);
}

TEST_F(ClassRegistry, DefaultFileIsInTheUsersConfigFolder) {
    // The override from SetUp has to go first, or it would decide the path in place of the
    // default.
    qunsetenv("QUILLET_CLASS_REGISTRY");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const QString file = com::classRegistryPath();
    // Restored as soon as the path has been read, since other code in the process uses the same
    // variable.
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_TRUE(file.startsWith(dir.path() + QLatin1Char('/'))) << file.toStdString();
}

}  // namespace

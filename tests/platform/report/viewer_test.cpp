/*
 * Runs a Viewer on the sample report, both through late-bound calls by dispatch id and through its
 * C++ members. Setting the report source shows nothing yet; pages exist after the view call, and
 * printing leaves PDF files in the spool folder, which the tests count. The print button adds a
 * host handler that can take over the printing, and an error boundary that receives what the
 * handler throws.
 */
#include "platform/report/Viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTextDocument>
#include <QToolButton>

#include "ReportFixture.h"

namespace report::testing {
namespace {

using com::Variant;

class ViewerTest : public ReportTest {
protected:
    // Hands out a report ready to view: title set, a parameter value added and the Reagents
    // subreport logged on by itself.
    ReportPtr sample() const {
        const ReportPtr r = open(QStringLiteral("\\Sample.rpt"));
        r->setReportTitle(QStringLiteral("GENERAL HOSPITAL"));
        r->ParameterFields()[1]->AddCurrentValue(QStringLiteral("R-1001"));
        logOn(*r->OpenSubreport(QStringLiteral("Reagents")), serverFolder(), kPassword);
        return r;
    }
    // Gives bare file names. A spool folder that does not exist yields an empty list, so this can
    // be called before anything was printed.
    QStringList spooled() const { return QDir(spool()).entryList(QDir::Files); }

    // A late-bound call by dispatch id, as the component makes it.
    static Variant call(Viewer& v, com::DispId id, int flags, std::vector<Variant> args = {}) {
        return v.invoke(id, flags, args);
    }
};

TEST_F(ViewerTest, MembersByDispatchIdShowTheReport) {
    Viewer viewer;
    const ReportPtr report = sample();
    call(viewer, 250, com::InvokePutRef, {com::ObjectPtr(report)});
    call(viewer, 360, com::InvokeMethod, {int16_t(1)});
    call(viewer, 251, com::InvokePut, {false});
    call(viewer, 253, com::InvokePut, {false});
    EXPECT_EQ(call(viewer, 251, com::InvokeGet), Variant(false));
    EXPECT_EQ(call(viewer, 253, com::InvokeGet), Variant(false));
    EXPECT_EQ(viewer.ReportSource(), report);
    // The source and the settings are in place, but no page is laid out until the call with id
    // 265.
    EXPECT_EQ(viewer.pageCount(), 0);
    call(viewer, 265, com::InvokeMethod);
    EXPECT_EQ(viewer.pageCount(), 1);
    // ASSERT ends the test here on a null document, since the next line dereferences it.
    ASSERT_NE(viewer.document(), nullptr);
    EXPECT_TRUE(viewer.document()->toPlainText().contains(QLatin1String("< 1.2")));
    // Viewing must not spool anything; the file appears with the call to id 352.
    EXPECT_TRUE(spooled().isEmpty());
    call(viewer, 352, com::InvokeMethod);
    EXPECT_EQ(spooled(), QStringList{QStringLiteral("Sample-0001.pdf")});
}

TEST_F(ViewerTest, ViewWithoutAReportSourceFails) {
    Viewer viewer;
    try {
        call(viewer, 265, com::InvokeMethod);
        ADD_FAILURE() << "viewed nothing";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errObjectNotSet);
    }
}

// useDefault reaches the handler as false, so a host that leaves it alone has taken over the
// printing and no file appears. The viewer prints by itself if the handler sets it to true or if
// there is no handler.
TEST_F(ViewerTest, PrintButtonAsksTheHostToPrint) {
    struct Case {
        const char* label;
        bool handled;
        bool setUseDefault;
        int expectedFiles;
    } cases[] = {
        {"host prints", true, false, 0},
        {"host lets the viewer print", true, true, 1},
        {"no handler", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the files of the previous row, which would otherwise spoil the count. The folder
        // goes too, so the next print has to cope with its absence.
        QDir(spool()).removeRecursively();
        Viewer viewer;
        viewer.setReportSource(sample());
        viewer.ViewReport();
        int raised = 0;
        if (c.handled)
            viewer.PrintButtonClicked = [&](bool& useDefault) {
                ++raised;
                EXPECT_FALSE(useDefault);
                useDefault = c.setUseDefault;
            };
        viewer.printButton()->click();
        EXPECT_EQ(raised, c.handled ? 1 : 0);
        EXPECT_EQ(int(spooled().size()), c.expectedFiles);
    }
}

// The click handler runs inside Qt's signal delivery, through which an exception must not travel.
// The viewer therefore has to pass the work to the boundary, whose try block catches it; if it
// were bypassed, caught would stay empty.
TEST_F(ViewerTest, FailingPrintGoesToTheWindowsErrorBoundary) {
    Viewer viewer;
    viewer.setReportSource(sample());
    viewer.ViewReport();
    viewer.PrintButtonClicked = [](bool&) { vb::raise(vb::errInvalidCall); };
    QString caught;
    viewer.setErrorBoundary([&](const std::function<void()>& code) {
        try {
            code();
        } catch (const vb::Error& e) {
            caught = e.description();
        }
    });
    viewer.printButton()->click();
    EXPECT_EQ(caught, vb::errorText(vb::errInvalidCall));
}

}  // namespace
}  // namespace report::testing

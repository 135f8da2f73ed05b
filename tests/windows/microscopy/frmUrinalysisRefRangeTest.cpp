// The urinalysis reference-range editor, opened directly as its hidden opener would: it shows the
// twenty ranges, Update saves them as typed and says so, Exit saves nothing, a failed save never
// shows the success text; and the urinalysis window reads the ranges again when it closes.
#include <gmock/gmock.h>

#include "MicroscopyFixture.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "windows/microscopy/frmUrinalysis.h"
#include "windows/microscopy/frmUrinalysisRefRange.h"

namespace microscopytest {
namespace {

class RefRange : public MicroscopyTest {
protected:
    void seedRanges() {
        lab.exec(
            "insert into tbLabUrinalysis_RefRange (RangeSetID, RefRange1, RefRange2, RefRange13, RefRange14, "
            "RefRange20) values (1, '0 - 2', '0 - 3', '0 - 17', '0 - 28', '0 - 6')");
    }
    QString column(int k) {
        return lab.query(QString("select RefRange%1 from tbLabUrinalysis_RefRange").arg(k));
    }
    // Opens the editor as the urinalysis window's hidden button does, runs `work` in it.
    void openEditor(const std::function<void(ui::Form&, User&)>& work) {
        lab.user.onShown("frmUrinalysisRefRange", work);
        microscopy::frmUrinalysisRefRange editor(lab.session);
        editor.Show(ui::vbModal);
    }
    static QString box(int i) { return QString("txtRefRange(%1)").arg(i); }
};

// The boxes show the table's columns in order; Update saves all twenty as typed, empty ones too,
// says so without a title of its own, and closes.
TEST_F(RefRange, UpdateSavesTheTwentyRangesAsTypedAndSaysSo) {
    seedRanges();
    lab.user.answer(ui::App::Title(), ui::vbOK);
    openEditor([&](ui::Form& d, User& u) {
        EXPECT_EQ(text(d, box(0)), "0 - 2");
        EXPECT_EQ(text(d, box(1)), "0 - 3");
        EXPECT_EQ(text(d, box(12)), "0 - 17");
        EXPECT_EQ(text(d, box(19)), "0 - 6");
        EXPECT_EQ(text(d, box(5)), "");
        u.type(d.control(box(5)), "0 - 9");
        for (int i = 0; i < 5; ++i) u.key(d.control(box(0)), Qt::Key_Backspace);
        u.press(d.control("cmdUpdate"));
        EXPECT_FALSE(d.isVisible());
    });
    const QStringList values = sent("sp_SaveUrinalysisRefRange");
    ASSERT_EQ(values.size(), 20);
    EXPECT_EQ(values.mid(0, 2), QStringList({"", "0 - 3"}));
    EXPECT_EQ(values[5], "0 - 9");
    EXPECT_EQ(values[12], "0 - 17");
    EXPECT_EQ(column(1), "");
    EXPECT_EQ(column(6), "0 - 9");
    EXPECT_EQ(column(20), "0 - 6");
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_EQ(lab.user.messages()[0].text, "Referance Range Successfully Updated");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(lab.query("select count(*) from tbLabUrinalysis_RefRange"), "1");
}

// Without a row the boxes start empty, and Update makes the row.
TEST_F(RefRange, WithoutARowTheBoxesStartEmptyAndUpdateMakesIt) {
    lab.user.answer(ui::App::Title(), ui::vbOK);
    openEditor([&](ui::Form& d, User& u) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(text(d, box(i)), "") << i;
        u.type(d.control(box(13)), "0 - 30");
        u.press(d.control("cmdUpdate"));
    });
    EXPECT_EQ(column(14), "0 - 30");
    EXPECT_EQ(column(13), "");
}

// Exit after typing saves nothing.
TEST_F(RefRange, ExitSavesNothing) {
    seedRanges();
    openEditor([&](ui::Form& d, User& u) {
        u.type(d.control(box(0)), "changed");
        u.press(d.control("cmdExit"));
    });
    EXPECT_EQ(count("sp_SaveUrinalysisRefRange"), 0);
    EXPECT_EQ(column(1), "0 - 2");
}

// A failed save shows its error, never the success text, and keeps the dialog open with what was
// typed; the table keeps its ranges.
TEST_F(RefRange, AFailedSaveNeverShowsTheSuccessText) {
    seedRanges();
    lab.exec(
        "create trigger trRefused before update on tbLabUrinalysis_RefRange "
        "begin select raise(abort, 'The disk is full.'); end");
    lab.user.answer("Urinalysis Reference Range", ui::vbOK);
    openEditor([&](ui::Form& d, User& u) {
        u.type(d.control(box(2)), "0 - 4");
        u.press(d.control("cmdUpdate"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(text(d, box(2)), "0 - 4");
        u.press(d.control("cmdExit"));
    });
    ASSERT_EQ(lab.user.messages().size(), 1u);
    EXPECT_THAT(lab.user.messages()[0].text.toStdString(), ::testing::HasSubstr("The disk is full."));
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbCritical);
    EXPECT_EQ(column(3), "");
}

// When the editor closes, the urinalysis window shows the current ranges of the patient's sex,
// also over the ranges a saved result brought.
TEST_F(RefRange, TheUrinalysisWindowReadsTheRangesAgainWhenTheEditorCloses) {
    seedRanges();
    lab.seedRequest("U200").exam("H", "U");
    seedResult("U200", {{"Result44", "saved"}}, {{"AccessionNum", "S-1"}});
    lab.user.answer(ui::App::Title(), ui::vbOK);
    lab.user.onShown("frmUrinalysis", [](ui::Form& f, User& u) {
        auto& w = static_cast<microscopy::frmUrinalysis&>(f);
        EXPECT_EQ(text(w, "xcboRR(0)"), "saved");
        w.cmdUpdateRefRange_Click();  // the hidden button
        EXPECT_EQ(text(w, "xcboRR(0)"), "0 - 17 (new)");
        EXPECT_EQ(text(w, "xcboRR(6)"), "0 - 2");
        u.press(w.control("cmdExam(0)"));
    });
    lab.user.onShown("frmUrinalysisRefRange", [](ui::Form& d, User& u) {
        u.type(d.control(box(12)), " (new)");
        u.press(d.control("cmdUpdate"));
    });
    lab.host->call("Show_Pelloc", QString("U200"));
}

TEST_F(RefRange, EditorIsDrawnWithoutClippedTexts) {
    microscopy::frmUrinalysisRefRange d(lab.session);
    expectDrawnWithoutClipping(d, "frmUrinalysisRefRange");
}

}  // namespace
}  // namespace microscopytest

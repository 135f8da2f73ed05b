#pragma once
// The fixed-field result window: twelve layouts of result fields (prothrombin time, Coombs test,
// bleeding and clotting time, single values with their normal ranges, HCG, thyroid panel,
// LH/FSH/prolactin, PSA), one shown at a time, chosen by RequestInfo.intResult or by the layout a
// saved result was entered in. All layouts save through one statement of 23 values.
//
// FixedFieldWindow is the skeleton it shares with frmANAPanel: the header frame with the report,
// LRA, received and released pickers and the sample number, the right-hand frame with the three
// buttons, the exit button, the keys and the closing.
#include <QString>

#include "core/SavingWindow.h"

namespace numeric {

class FixedFieldWindow : public core::SavingWindow {
    Q_OBJECT
public:
    // Where the two windows' skeletons differ.
    struct Skeleton {
        QString releasedCaption;   // lblLabels(9)
        bool sampleFields = true;  // the sample number, received and released fields in the design
        int height = 0;            // of the window, twips; the result area lies below the header
    };
    // The result area starts below the header.
    static constexpr int resultTop = 1920;

    // `resultArea` is the window's own part of the design, placed between the header and the
    // buttons in the tab order.
    FixedFieldWindow(core::Session& session, QString name, const Skeleton& skeleton,
                     const ui::Design& resultArea);

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void txtAccNum_Validate(bool& Cancel);
    void cmdExam_Click(int Index);

protected:
    // The header fields only the layouts with a sample number show.
    static const QStringList& sampleFields();
    // Every picker from the workstation clock: today in the date pickers, the time in the others.
    void setPickersFromClock();
    void Form_Unload(int& Cancel) override;
};

class frmNormalRange : public FixedFieldWindow {
    Q_OBJECT
public:
    explicit frmNormalRange(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

private:
    bool save() override;
    void sendOwnStatements(core::Save& save) override;
    // Makes the frame of `layout` the only visible one (none for an index outside 0 to 11).
    void showLayout(int layout);
};

}  // namespace numeric

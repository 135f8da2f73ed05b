#pragma once
// The result window for serology and immunology readings: cut-off, index and threshold values,
// results in short form with remarks, Widal titres and the ANA profile. One grid holds the
// request's examinations, one per row, laid out by the format codes and the examination code;
// the function keys write quick results, and two examination codes get their interpretation
// written as the value is entered. Save, Verify and Print save every row, sign off and print.
//
// Where it differs from the window it replaces, deliberately:
//   - a row is saved under the request number its loader returned, never one typed into a cell,
//     and a row without an examination code or request is not saved (a grid without any such row
//     saves nothing and says so);
//   - each request the save wrote is verified once, after the rows, and in verify mode only a
//     request whose logbook row existed before the save;
//   - the Widal titres are saved in one transaction, like the other layouts;
//   - the threshold look-up runs only in the threshold layout;
//   - a ratio from 1.0 to 1.4 inclusive is EQUIVOCAL, and a ratio that is not a number clears its
//     interpretation; code 88 compares numbers and leaves a text that is not one alone;
//   - a saved header fills the header fields whatever the host's modes, so a second save keeps it;
//     without one the fields start as a new result's, never with another request's values.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "windows/reagents/ReagentPanel.h"

namespace suite {
class GridEntry;
}

namespace cutoff_panels {

class frmWithCutOff : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmWithCutOff(core::Session& session);
    ~frmWithCutOff() override;

    // The grid layouts.
    enum class Layout { Designed, CutOff, AnaProfile, Threshold, ShortForm, Widal };
    static Layout layoutFor(const QString& formType, const QString& valueType, const QString& code);
    Layout layout() const { return layout_; }

    void Form_Load() override;
    void Fill_Results() override;

    // Saving and printing.
    bool save() override;
    bool Save_Entries();
    bool Save_Widal();
    void sendOwnStatements(core::Save& save) override;
    void copyHeader(core::Save& save) override;
    void Print_Result() override;

    // The interpretations the window writes: of a code "88" value, and of a code "59" ratio. An
    // empty result leaves the interpretation as it is.
    static QString valueInterpretation(const QString& value);
    static QString ratioInterpretation(const QString& ratio, bool& changes);

    // The ANA profile's default remark for a new result.
    static const QString anaRemark;

    // Handlers, named as the window's events.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void txtRemarks_GotFocus();
    void txtRemarks_LostFocus();
    void grdEntry_KeyDown(int& KeyCode, int Shift);
    void grdEntry_KeyPress(int& KeyAscii);

    // The request number each data row was loaded under, in grid order.
    const std::vector<QString>& rowRequests() const { return rowRequests_; }

    static ui::Design design();

private:
    suite::GridEntry& grid();
    void Setup_Grid();
    void setLegends();
    void fillHeaderFields();
    void Load_CutOff_Result();
    void Load_ShortForm_Result();
    void Load_Widal_Result();
    void Load_New_Exams();
    void appendRows(ado::Recordset& rs, const std::array<const char*, 6>& columns, bool strictly,
                    const std::function<void()>& perRow = {});
    void Get_Threshold_Value(int16_t& Row);
    void quickResult(const QString& text, const QString& interpretation = {});
    int32_t lastEntryColumn();

    Layout layout_ = Layout::Designed;
    std::vector<QString> rowRequests_;
};

}  // namespace cutoff_panels

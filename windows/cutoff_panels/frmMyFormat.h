#pragma once
// The window of a FormType "Z" examination: its rows are built, when it loads, from the layout
// markup stored for the examination code (MyFormatMarkup) on a five-tab control, from template
// controls whose instance 0 is in the design. It shows the layout only: nothing is filled, saved,
// verified or printed, so Save, Verify and Print are disabled; Exit (also Escape) closes it.
#include "core/SavingWindow.h"
#include "windows/cutoff_panels/MyFormatMarkup.h"

namespace cutoff_panels {

class frmMyFormat : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmMyFormat(core::Session& session);

    // Reads the saved header and asks for the stored result, changing no control.
    void Fill_Results() override;
    void Print_Result() override {}

    // The parse result of the last load.
    const MyFormatMarkup& markup() const { return markup_; }

private:
    void sendOwnStatements(core::Save& save) override { (void)save; }
    void Form_Load() override;

    void Build_MyFormat();
    void Show_Tabs();
    void Load_Item_Controls();
    void Arrange_Items();
    void Place_Text_Items();
    void Place_Text_Items_T2();
    void Place_NValue_Items();
    void Place_Long_Text_Items();

    // Loads member `index` of a template group once; a member already there is kept.
    void loadInstance(const QString& group, int index);
    // Instances 1 to `last` of a row group and its label group, each followed by its label.
    void loadRows(const QString& box, const QString& label, int last);
    int highestIndex(const QString& group);

    MyFormatMarkup markup_;
};

}  // namespace cutoff_panels

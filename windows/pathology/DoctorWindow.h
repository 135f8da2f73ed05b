#pragma once
// What the pathology windows share beyond the result-window frame: the request's reader,
// physician and resident, each a code box, a "..." button and a locked name box in a frame of its
// own, looked up through the suite's doctor search (kind 6, filter "A"). A code of "0" for the
// physician or the resident unlocks the name box for a name typed by hand instead.
#include <QString>

#include "core/SavingWindow.h"
#include "platform/ui/Design.h"

namespace pathology {

enum class Doctor { Reader, Physician, Resident };

// A doctor's frame: its caption and place; the code box, the button and the name box inside.
struct DoctorPlace {
    QString caption{};
    int left = 0;
    int top = 0;
    int width = 5400;
    QString container{};
    bool visible = true;
    int idWidth = 1215;
};
ui::Design doctorFrame(Doctor doctor, const DoctorPlace& place);

// The hidden frame "Date \ Time Reported" with the report's pickers, on a page of a tab control.
ui::Design reportedFrame(int left, int top, const QString& container);

class DoctorWindow : public core::SavingWindow {
    Q_OBJECT
public:
    // `residentButtonSearchesCode`: the resident's "..." searches for the code in its box (else
    // for an empty text, as the other two buttons do).
    DoctorWindow(core::Session& session, QString name, ui::FormProps props, ui::Design design,
                 bool residentButtonSearchesCode);

    void Lookup_Reader(const QString& code);
    void Lookup_Physician(const QString& code);
    void Lookup_Resident(const QString& code);

    void cmdBrowseDoctor_Click();
    void cmdPhysician_Click();
    void cmdResident_Click();
    void txtDoctorID_KeyPress(int& KeyAscii);
    void txtPhysicianID_KeyPress(int& KeyAscii);
    void txtResidentID_KeyPress(int& KeyAscii);

protected:
    // The three code boxes take the request's codes, and each name box its name when the code is
    // not empty.
    void doctorsFromRequest();
    // The Pap smear windows' copy into the shared header before the save: the remarks, the
    // reported, received and released date-times and the cytology number. Nothing reads it back.
    void copyCytologyHeader(core::Save& save);

private:
    // The physician's or the resident's look-up: "0" unlocks the name, else the search.
    void lookupNamed(const QString& idBox, const QString& nameBox, const QString& code);
    bool residentButtonSearchesCode_;
};

}  // namespace pathology

#pragma once
// What the bacteriology, Gram stain and TB windows share of their layout: the header band (the frame fraDates
// holding the sample number "Sample Number", the received, released and LRA picker pairs with their
// labels, and the frame fraResultDate "Date \ Time Reported" with the reported pair) and the
// buttons at the right (fraAll with Save and the Med Tech frame holding Verify and Print, then Exit,
// the window's cancel button). Also their GetResult's part: the saved common header put back.
#include <QString>

#include "platform/ui/Design.h"

namespace core {
class SavingWindow;
}

namespace microbiology {

// The labels of the band: their indices in lblLabels and the two captions that differ between
// windows (empty: the pairs' usual "Date Received" and "Date Released").
struct HeaderLabels {
    int sample = 0, submitted = 1, finished = 2, lra = 3;
    QString submittedCaption{}, finishedCaption{};
};
// The band across a window `width` twips wide, at its top.
ui::Design datesHeader(int width, const HeaderLabels& labels = {});
// fraAll and the exit button, from (left, top).
ui::Design buttonPanel(int left, int top);

// Reads the saved common header (Load_Result_Header) and shows its sample number and its
// submitted and finished moments in txtAccNum and the two pairs; a NULL moment leaves its pickers
// as the load set them. Without a saved header nothing changes.
void showSavedHeader(core::SavingWindow& window);

}  // namespace microbiology

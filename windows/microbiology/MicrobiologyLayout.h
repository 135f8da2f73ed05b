#pragma once
// What the Gram stain and TB windows share of their layout: the header band (the frame fraDates
// holding the sample number "Sample Number", the received, released and LRA picker pairs with their
// labels, and the frame fraResultDate "Date \ Time Reported" with the reported pair) and the
// buttons at the right (fraAll with Save and the Med Tech frame holding Verify and Print, then Exit,
// the window's cancel button).
#include "platform/ui/Design.h"

namespace microbiology {

// The band across a window `width` twips wide, at its top.
ui::Design datesHeader(int width);
// fraAll and the exit button, from (left, top).
ui::Design buttonPanel(int left, int top);

}  // namespace microbiology

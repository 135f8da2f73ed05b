#pragma once
// The button controller every saving result window runs: the full form (families A to E) and
// the short form (families F and G) of save, sign-off, print and close.
//
// A failed save keeps the window open with what the user entered and its buttons enabled, so
// the user can retry or leave; the save has already shown its failure message.
//
// The sign-off step shows the session's one frmMedTech, given RequestInfo.RequestNum; the window's
// beforeSignOff runs between the two.

namespace core {

class SavingWindow;

void runButtonController(SavingWindow& window, bool Verify, bool Print);

}  // namespace core

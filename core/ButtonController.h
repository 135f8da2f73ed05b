#pragma once
// The button controller every saving result window runs: the full form (families A to E) and
// the short form (families F and G) of save, sign-off, print and close.
//
// A failed save keeps the window open with what the user entered and its buttons enabled, so
// the user can retry or leave; the save has already shown its failure message.
#include <QString>
#include <functional>

namespace core {

class Session;
class SavingWindow;

void runButtonController(SavingWindow& window, bool Verify, bool Print);

// The sign-off step: the shared sign-off dialog given the request number and shown modally.
using SignOffDialog = std::function<void(Session& session, const QString& RequestNum)>;
// Sets the sign-off step the controllers use; an empty one restores the default, the shared
// frmMedTech.
void setSignOffDialog(SignOffDialog dialog);

}  // namespace core

#pragma once
// The skeleton frmNormalRange and frmANAPanel share: the header frame with the report, LRA,
// received and released pickers and the sample number, the right-hand frame with the three
// buttons, the exit button; the keys, the sample-number check, the default dates and the closing
// are the frame's, as the windows' profiles set them.
#include <QString>
#include <QStringList>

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

protected:
    // The header fields only the layouts with a sample number show.
    static const QStringList& sampleFields();
};

}  // namespace numeric

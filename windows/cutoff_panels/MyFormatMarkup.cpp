/*
 * Reads the layout markup in two independent passes over the same text. Parse_Titles splits at "|"
 * alone and hands titles to the caller's sinks, while Parse_Items splits at "^" first and fills
 * the per-group counts and texts. Both add to the counters without resetting them, so each pass is
 * meant to run once per object.
 */
#include "windows/cutoff_panels/MyFormatMarkup.h"

#include <QStringList>

#include "platform/vb/Strings.h"

namespace cutoff_panels {

namespace {

// Joins what stood on either side of a break, so a tag broken over two lines is still recognised.
QString withoutLineBreaks(QString text) {
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}

// The bracket is part of the search, so "<TABTITLE" does not match here and the two tests never
// confuse the tags.
bool holdsTitle(const QString& upper) { return upper.contains(QLatin1String("<TITLE")); }
bool holdsTabTitle(const QString& upper) { return upper.contains(QLatin1String("<TABTITLE")); }

// Gives parts 1 to the last of a title item to the sink; true when the item had a "/".
bool giveParts(const QString& item, const MyFormatMarkup::Sink& sink) {
    if (!item.contains(QLatin1Char('/'))) return false;
    const QStringList parts = item.split(QLatin1Char('/'));
    // Part 0, the tag itself, is skipped: "<TITLE>/Test/Result" gives 1 "Test" and 2 "Result". An
    // empty part keeps its number, so later columns do not shift.
    for (int j = 1; j < parts.size(); ++j) {
        if (sink) sink(j, parts[j]);
    }
    return true;
}

}  // namespace

void MyFormatMarkup::Parse_Titles(const Sink& title, const Sink& tabCaption) {
    if (!FormatMarkup.contains(QLatin1Char('|'))) return;
    for (const QString& raw : FormatMarkup.split(QLatin1Char('|'))) {
        QString item = withoutLineBreaks(vb::Trim(raw));
        // This pass does not split at "^", so a group mark may cling to a tag and would spoil the
        // exact comparisons below.
        item.remove(QLatin1Char('^'));
        const QString upper = item.toUpper();
        if (holdsTitle(upper)) {
            if (giveParts(item, title)) item.clear();
        } else if (holdsTabTitle(upper)) {
            if (giveParts(item, tabCaption)) item.clear();
        }
        const QString tag = item.toUpper();
        if (tag == QLatin1String("<FRAME-TEXT>")) {
            ++FrameTextCount;
        } else if (tag == QLatin1String("<FRAME-TEXTLONG>")) {
            ++FrameTextLongCount;
        } else if (tag == QLatin1String("<TAB>")) {
            ++TabCount;
        }
    }
}

void MyFormatMarkup::Parse_Items() {
    if (!FormatMarkup.contains(QLatin1Char('|'))) return;
    const QStringList groups = FormatMarkup.split(QLatin1Char('^'));
    for (int g = 0; g < groups.size(); ++g) {
        // Counts field items only: "A|<NL>|B" in group 1 puts A at 0 and B at 1, with one line
        // counted.
        int p = 0;
        for (const QString& item : withoutLineBreaks(vb::Trim(groups[g])).split(QLatin1Char('|'))) {
            const QString upper = item.toUpper();
            const bool counted = !holdsTitle(upper) && !holdsTabTitle(upper);
            const bool line = counted && upper == QLatin1String("<NL>");
            const bool column = counted && upper == QLatin1String("<NC>");
            const bool tag =
                counted &&
                (upper == QLatin1String("<TAB>") || upper == QLatin1String("<FRAME-TEXT>") ||
                 upper == QLatin1String("<FRAME-TEXTLONG>") || upper == QLatin1String("<FRAME-TEXTCOMBO>"));
            const bool field = counted && !line && !column && !tag && !vb::Trim(item).isEmpty();
            if (!line && !column && !field) continue;
            // Checked after the skip above, so a surplus group holding nothing but blanks, titles
            // or layout tags raises no problem. The message says 100 because group 0 is not
            // counted.
            if (g >= kSlots) {
                problem = QStringLiteral("it has more than %1 groups").arg(kSlots - 1);
                return;
            }
            if (line) {
                ++LineCount;
                ++LinesPerGroup[size_t(g)];
                continue;
            }
            if (column) {
                ++ColumnCount;
                ++ColumnsPerGroup[size_t(g)];
                continue;
            }
            // Only groups 1 to 3 store texts, so only they have a row limit; the 102nd field item
            // stops the pass, and the counts made so far stay.
            if (g >= 1 && g <= 3 && p >= kSlots) {
                problem = QStringLiteral("group %1 has more than %2 rows").arg(g).arg(kSlots);
                return;
            }
            if (g == 1) GroupItems1[size_t(p)] = item;
            if (g == 2) GroupItems2[size_t(p)] = item;
            if (g == 3) GroupItems3[size_t(p)] = item;
            ++p;
            ++ItemCount;
            ++ItemsPerGroup[size_t(g)];
        }
    }
}

}  // namespace cutoff_panels

#pragma once
// The layout markup of a FormType "Z" examination (LABORATORY..tbLab_BuildMyFormat.ResultFormat)
// and its two readings. Items stand between "|", groups between "^" (group 0 holds the tags of
// the whole layout, groups 1 and 2 the rows of the first and second tab), parts of a title item
// between "/". Line breaks are removed wherever they stand; blanks are trimmed where each pass
// says. A markup without "|" is not read at all.
//
//   MyFormatMarkup m(markup);
//   m.Parse_Titles([&](int j, const QString& t) { ... column title j ... },
//                  [&](int j, const QString& c) { ... caption of tab j ... });
//   m.Parse_Items();
//   if (!m.problem.isEmpty()) ... the markup held more than the layout can show ...
#include <QString>
#include <array>
#include <functional>

namespace cutoff_panels {

class MyFormatMarkup {
public:
    static constexpr int kSlots = 101;  // groups 0 to 100; items 0 to 100 of groups 1 to 3

    explicit MyFormatMarkup(QString markup = {}) : FormatMarkup(std::move(markup)) {}

    // The title pass: column titles and tab captions (numbered from 1) as they are read, and the
    // counts of "<FRAME-TEXT>", "<FRAME-TEXTLONG>" and "<TAB>" items. Each item is trimmed of
    // blanks, then loses its line breaks and every "^".
    using Sink = std::function<void(int, const QString&)>;
    void Parse_Titles(const Sink& title, const Sink& tabCaption);
    // The item pass: per group ("^"), trimmed of blanks and without line breaks, its items
    // ("|") taken exactly: "<NL>" and "<NC>" are counted, the layout tags passed over, any other
    // item that is not blank is a field item whose text groups 1 to 3 keep by position. It stops
    // at the first item the arrays cannot hold and says so in `problem`.
    void Parse_Items();

    QString FormatMarkup;
    int FrameTextCount = 0;
    int FrameTextLongCount = 0;
    int TabCount = 0;
    int ItemCount = 0;
    int LineCount = 0;
    int ColumnCount = 0;
    std::array<int, kSlots> ItemsPerGroup{};
    std::array<int, kSlots> LinesPerGroup{};
    std::array<int, kSlots> ColumnsPerGroup{};
    std::array<QString, kSlots> GroupItems1{};
    std::array<QString, kSlots> GroupItems2{};
    std::array<QString, kSlots> GroupItems3{};
    // Empty, or what in the markup could not be read (the rest of the markup is then left out).
    QString problem;
};

}  // namespace cutoff_panels

/*
 * Reads rows by consuming two views of the text: `_unreadLines` holds what follows the current
 * line, and `_restOfLine` what is left of that line. `ReadRow` fetches a line and cuts it into
 * cells, and a quoted cell may fetch more lines while it is being read. Cells are copied into
 * strings, so rows do not depend on the text.
 */
#include "framework/config/csv_parser.h"

namespace quayvale::inline framework {

namespace {

constexpr char Delimiter = ',';
constexpr char Quote = '"';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// An `end` of `npos` takes the whole text, so callers can pass the result of a failed search
// straight in.
std::string_view TakeUntil(std::string_view& text, std::size_t end) {
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(taken.size());
    return taken;
}

template <class Prefix>
bool Skip(std::string_view& text, Prefix prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

} // namespace

// A byte order mark left in place would join the first cell and hide a quote that opens it.
LiteCsvParser::LiteCsvParser(std::string_view text, EmptyLineBehavior emptyLineBehavior)
    : _unreadLines(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0)),
      _emptyLineBehavior(emptyLineBehavior) {}

bool LiteCsvParser::ReadRow(Row& columns) {
    do {
        if (!ReadLine()) {
            return false;
        }
    } while (_restOfLine.empty() && _emptyLineBehavior == EmptyLineBehavior::Ignore);

    if (_restOfLine.empty() && _emptyLineBehavior == EmptyLineBehavior::EndOfFile) {
        return false;
    }
    columns.clear();
    if (_restOfLine.empty() && _emptyLineBehavior == EmptyLineBehavior::NoColumns) {
        return true;
    }
    // Runs at least once, so an empty line under `EmptyColumn` gives one empty cell. A comma
    // promises another cell: "a," gives "a" and an empty one.
    do {
        columns.push_back(Skip(_restOfLine, Quote) ? ReadQuotedColumn() : std::string(ReadUnquotedColumn()));
    } while (Skip(_restOfLine, Delimiter));
    return true;
}

std::vector<LiteCsvParser::Row> LiteCsvParser::ReadAll() {
    std::vector<Row> grid;
    for (Row row; ReadRow(row);) {
        grid.push_back(row);
    }
    return grid;
}

bool LiteCsvParser::ReadLine() {
    if (_unreadLines.empty()) {
        return false;
    }
    _restOfLine = TakeUntil(_unreadLines, _unreadLines.find_first_of("\r\n"));
    // Takes "\r\n" as one break, and a lone "\r" or "\n" as one too. A break at the very end
    // leaves nothing unread, so it adds no empty row.
    Skip(_unreadLines, '\r');
    Skip(_unreadLines, '\n');
    return true;
}

std::string_view LiteCsvParser::ReadUnquotedColumn() {
    return TakeUntil(_restOfLine, _restOfLine.find(Delimiter));
}

// Starts behind the opening quote. A doubled quote stands for one, and text between the closing
// quote and the comma is kept: `"a""b"c` gives `a"bc`.
std::string LiteCsvParser::ReadQuotedColumn() {
    std::string value;
    while (true) {
        value += TakeUntil(_restOfLine, _restOfLine.find(Quote));
        if (!Skip(_restOfLine, Quote)) {
            if (!ReadLine()) {
                return value;
            }
            // A break inside quotes becomes "\n", whichever form it had in the text.
            value += '\n';
        } else if (Skip(_restOfLine, Quote)) {
            value += Quote;
        } else {
            return value.append(ReadUnquotedColumn());
        }
    }
}

} // namespace quayvale::inline framework

// The trace drawn: the row of marks under each probe of the text, and the
// SVG picture, a row per range, under a title for each walk of a search that
// makes several.  Both mark each position of a range the same way.

#include "trace.hpp"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace pelvarin_commands::tracing {

namespace {

std::string number(long value) { return std::to_string(value); }

// The mark of position k in a range: below left, still searched, the rest,
// or mid.
char mark(family_rules const& rules, step const& at, int k) {
  if (at.probed && k == at.mid) return '*';
  if (k < at.left) return '<';
  if (k >= rules.end(at.right)) return '>';
  return '?';
}

// The codes that write_row hands to painted. A position still searched has none and is written
// plain.
char const less_colour[] = "34";
char const greater_colour[] = "33";
char const mid_colour[] = "1;7";

}  // namespace

// ---------------------------------------------------------------------------
// The row of a range in the text
// ---------------------------------------------------------------------------

void write_ruler(std::ostream& out, std::size_t size) {
  // Arrays of more than ten elements get a row of tens above the units. Only its last digit is
  // kept, so position 120 shows 2 over 0. The five spaces match the four spaces and the bar that
  // open write_row's line, so digits and marks line up.
  if (size > 10) {
    out << "     ";
    for (std::size_t k = 0; k < size; ++k)
      out << (k % 10 == 0 ? static_cast<char>('0' + k / 10 % 10) : ' ');
    out << '\n';
  }
  out << "     ";
  for (std::size_t k = 0; k < size; ++k) out << static_cast<char>('0' + k % 10);
  out << '\n';
}

void write_row(std::ostream& out, family_rules const& rules, step const& at,
               std::size_t size, bool colour) {
  out << "    |";
  // Equal neighbouring marks are gathered into a run, so painted is called once per region and not
  // once per position. The last run has no different mark after it to push it out, hence the flush
  // after the loop; with no elements nothing is gathered and the row is "||".
  std::string run;
  auto const flush = [&] {
    if (run.empty()) return;
    char const* code = run[0] == '<'   ? less_colour
                       : run[0] == '>' ? greater_colour
                       : run[0] == '*' ? mid_colour
                                       : nullptr;
    out << (code == nullptr ? run : painted(run, code, colour));
    run.clear();
  };
  for (std::size_t k = 0; k < size; ++k) {
    char const c = mark(rules, at, static_cast<int>(k));
    if (!run.empty() && run[0] != c) flush();
    run += c;
  }
  flush();
  out << "|\n";
}

// ---------------------------------------------------------------------------
// The SVG picture
// ---------------------------------------------------------------------------

namespace {

// Check texts such as "left <= mid && mid < right" hold characters that would break the XML. Other
// bytes pass unchanged, which keeps the UTF-8 arrows whole.
std::string escaped(std::string const& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

char const less_fill[] = "#9ecae1";
char const searched_fill[] = "#ffffff";
char const greater_fill[] = "#fdd0a2";
char const idle_fill[] = "#eeeeee";
char const holds_fill[] = "#41ab5d";
char const fails_fill[] = "#d7301f";

// Monospace text at 12 px is about 7.25 px a character.
int text_width(std::string const& text) {
  // Multiplies before dividing to keep the quarter pixels: 10 characters give 290 / 4 = 72. It
  // counts bytes, so an arrow, three bytes in UTF-8, is taken as three characters wide.
  return static_cast<int>(text.size() * 29 / 4);
}

// The pieces of the picture, laid out in whole pixels so that the same
// trace gives the same bytes everywhere.  Up to `most_cells` elements each
// has a cell of its own; a longer array is drawn as its three regions, to
// scale.
class picture {
 public:
  // Fixes the columns from left to right: row label, cells, check marks, words. Only y_ and width_
  // change afterwards, as rows are added. The set and the values are kept by reference and must
  // outlive the picture.
  picture(search_set const& set, std::vector<long> const& values, long item)
      : set_(set),
        values_(values),
        item_(item),
        size_(static_cast<int>(values.size())) {
    std::size_t widest = 1;
    for (long value : values) widest = (std::max)(widest, number(value).size());
    per_cell_ = size_ <= most_cells;
    // Ten elements get the full 34 pixels each, 100 get 6 and 320 get 2. An empty array is kept
    // away from the division.
    cell_ = size_ == 0 ? 0 : std::clamp(cells_width / size_, 2, 34);
    // A value needs 6 pixels a character and 4 to spare: with three characters at the widest that
    // is 22, which up to 29 elements have.
    show_values_ = per_cell_ && cell_ >= 6 * static_cast<int>(widest) + 4;
    // Room for the longest row label: a range with both ends at the size.
    int const label_chars =
        static_cast<int>(range_text(half_open_range, size_, size_).size());
    cells_x_ = margin + (std::max)(64, label_chars * 29 / 4 + 12);
    marks_x_ = cells_x_ + (per_cell_ ? size_ * cell_ : cells_width) + 12;
    // Room for eight marks, the most that one step's rules call for: the closed range has six
    // checks in its invariant, one of mid and one once the item is met.
    text_x_ = marks_x_ + 8 * mark_step + 8;
    width_ = text_x_;
  }

  // Writes the title, with no more than the first 16 values, and the key to the colours. The words
  // for the two sides of the item come from the set, since the bounds split the array differently
  // from the plain searches.
  void heading() {
    std::string array_text;
    for (int k = 0; k < size_ && k < 16; ++k)
      array_text +=
          (k ? " " : "") + number(values_[static_cast<std::size_t>(k)]);
    if (size_ > 16) array_text += " ...";
    text(margin, y_ + 16,
         "The searches for item " + number(item_) + " in [" + array_text + "]",
         "font-size=\"14\" font-weight=\"bold\"");
    y_ += 26;
    int x = margin;
    auto const key = [&](char const* fill, char const* stroke,
                         std::string const& words) {
      body_ << "<rect x=\"" << x << "\" y=\"" << y_ + 3
            << "\" width=\"12\" height=\"12\" fill=\"" << fill << "\" stroke=\""
            << stroke << "\"/>\n";
      text(x + 16, y_ + 13, words, "");
      // Moves past the square, the words and a gap, so the next key starts clear of this one,
      // whatever the length of its words.
      x += 16 + text_width(words) + 14;
    };
    key(less_fill, "#888888", set_.below_key);
    key(searched_fill, "#888888", "still searched");
    key(greater_fill, "#888888", set_.past_key);
    // Mid has the same fill as the range still searched; only the black outline tells them apart,
    // as in step_row.
    key(searched_fill, "#000000", "mid");
    key(holds_fill, holds_fill, "check holds");
    key(fails_fill, fails_fill, "fails");
    width_ = (std::max)(width_, x);
    y_ += 26;
  }

  // Adds one search below what is already drawn: its title, the indices, the entry check, then a
  // row per step of each walk. The order of calls is the order on the page.
  void search(search_trace const& trace) {
    traced_search const& search = *trace.search;
    std::string title =
        std::string(search.label) + ": " + search.walks.front().rules->name;
    // A search without a result has no answer to show. The escapes are the UTF-8 bytes of a right
    // arrow, in the encoding that the XML header names.
    if (trace.returned)
      title += " \xE2\x86\x92 " + answer_text(trace);
    else
      title += ": stopped by a failed check";
    y_ += 8;
    text(margin, y_ + 14, title, "font-weight=\"bold\"");
    y_ += 20;
    char const* const index_style = "font-size=\"9\" fill=\"#666666\"";
    // Indices thin out as cells shrink: each position where there is room, every tenth in narrow
    // cells, and only the first and last for an array drawn as regions.
    if (!per_cell_) {
      text(x_of(0), y_ + 10, "0", index_style);
      text(x_of(size_), y_ + 10, number(size_ - 1),
           "font-size=\"9\" fill=\"#666666\" text-anchor=\"end\"");
    } else if (show_values_ || cell_ >= 14) {
      for (int k = 0; k < size_; ++k)
        text(x_of(k) + cell_ / 2, y_ + 10, number(k),
             "font-size=\"9\" fill=\"#666666\" text-anchor=\"middle\"");
    } else {
      for (int k = 0; k < size_; k += 10)
        text(x_of(k), y_ + 10, number(k), index_style);
    }
    y_ += 12;
    entry_row(trace);
    for (walk_trace const& walked : trace.walks) {
      if (search.walks.size() > 1) {
        text(margin, y_ + 14, walk_title(*walked.route),
             "font-style=\"italic\"");
        y_ += 20;
      }
      for (step const& at : walked.steps) step_row(trace, walked, at);
    }
  }

  // The svg element states its size before its content, and the size is known only once the rows
  // are laid out. That is why they are collected in body_ and written here, after the last search.
  void write(std::ostream& out) const {
    int const width = width_ + margin;
    int const height = y_ + margin;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
        << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' '
        << height
        << "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" "
           "font-size=\"12\">\n"
        << "<title>search_trace: the searches for item " << item_
        << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << body_.str() << "</svg>\n";
  }

 private:
  static constexpr int margin = 12;
  static constexpr int row_height = 22;
  static constexpr int cell_height = 18;
  static constexpr int mark_step = 12;
  static constexpr int cells_width = 640;
  // The count at which cells of the least width, 2 pixels, fill cells_width exactly.
  static constexpr int most_cells = cells_width / 2;

  // Where position k starts; x_of(size_) is where the array ends.
  int x_of(int k) const {
    // An empty array counts as per_cell_, so the division below never meets a size_ of 0. There,
    // 1000 elements put position 500 at 320 pixels from cells_x_. The product is taken in long
    // long because k * 640 leaves the range of a 32-bit int from about 3.4 million on.
    if (per_cell_) return cells_x_ + k * cell_;
    return cells_x_ +
           static_cast<int>(static_cast<long long>(k) * cells_width / size_);
  }

  // Escapes the words but copies the attributes as they are, so those must already be valid SVG.
  // Also widens the picture to hold the words.
  void text(int x, int y, std::string const& words, char const* attributes) {
    body_ << "<text x=\"" << x << "\" y=\"" << y << '"'
          << (attributes[0] != '\0' ? " " : "") << attributes << '>'
          << escaped(words) << "</text>\n";
    width_ = (std::max)(width_, x + text_width(words));
  }

  // Positions [from, to), at least `least` pixels wide.
  void span(int from, int to, char const* fill, char const* stroke,
            double stroke_width, int least = 1) {
    // An empty region draws nothing, while a region with even one position keeps at least `least`
    // pixels: among 10000 elements a single position would otherwise round to a width of 0 or 1.
    if (from >= to) return;
    body_ << "<rect x=\"" << x_of(from) << "\" y=\"" << y_ + 2 << "\" width=\""
          << (std::max)(least, x_of(to) - x_of(from)) << "\" height=\""
          << cell_height << "\" fill=\"" << fill << "\" stroke=\"" << stroke
          << "\" stroke-width=\"" << stroke_width << "\"/>\n";
  }

  void cell(int k, char const* fill, char const* stroke, double stroke_width) {
    span(k, k + 1, fill, stroke, stroke_width, 2);
  }

  // Call it after cell for the same position: SVG paints in document order, and the fill would
  // cover the number.
  void value(int k, bool bold) {
    if (!show_values_) return;
    text(x_of(k) + cell_ / 2, y_ + 15,
         number(values_[static_cast<std::size_t>(k)]),
         bold ? "font-size=\"10\" text-anchor=\"middle\" font-weight=\"bold\""
              : "font-size=\"10\" text-anchor=\"middle\"");
  }

  // A square per check, its text as a tooltip.
  void marks(std::vector<check const*> const& checks) {
    int x = marks_x_;
    for (check const* made : checks) {
      char const* fill = made->holds ? holds_fill : fails_fill;
      body_ << "<rect x=\"" << x << "\" y=\"" << y_ + 6
            << "\" width=\"9\" height=\"9\" fill=\"" << fill << "\"><title>"
            << escaped(std::string(made->rule->text) +
                       (made->holds ? ": holds" : ": fails"))
            << "</title></rect>\n";
      x += mark_step;
    }
  }

  void row_label(std::string const& label) { text(margin, y_ + 15, label, ""); }

  void entry_row(search_trace const& trace) {
    row_label("entry");
    check const& entry = trace.entry;
    // -2 equals no position, so when the check holds, or has read nothing, no cell is outlined in
    // red.
    comparison failing{relation::greater, -2, -2, false};
    if (!entry.holds && !entry.reads.empty())
      failing = entry.reads.back().last();
    if (per_cell_) {
      for (int k = 0; k < size_; ++k) {
        bool const read = k == failing.left || k == failing.right;
        cell(k, idle_fill, read ? fails_fill : "#bbbbbb", read ? 2.0 : 0.5);
        value(k, read);
      }
    } else {
      span(0, size_, idle_fill, "#bbbbbb", 0.5);
      // Cells are too narrow to outline here, so the positions compared are filled in red instead.
      // A negative one is no position in the array and is skipped.
      for (int k : {failing.left, failing.right})
        if (k >= 0) cell(k, fails_fill, fails_fill, 1.0);
    }
    marks({&entry});
    std::string words =
        std::string(entry.rule->text) + (entry.holds ? " holds" : " fails");
    if (!entry.holds && !entry.reads.empty())
      words += " at " + described(failing, values_, item_);
    text(text_x_, y_ + 15, words,
         entry.holds ? "" : "fill=\"#d7301f\" font-weight=\"bold\"");
    y_ += row_height;
  }

  // Draws one range: its label, the cells or regions, mid, the checks, and words for what came of
  // it. It also has to draw a range that fails its own invariant, so left, right and mid may lie
  // outside the array.
  void step_row(search_trace const& trace, walk_trace const& walked,
                step const& at) {
    family_rules const& rules = *walked.route->rules;
    row_label(range_text(rules, at.left, at.right));
    if (per_cell_) {
      for (int k = 0; k < size_; ++k) {
        char const m = mark(rules, at, k);
        char const* fill = m == '<'   ? less_fill
                           : m == '>' ? greater_fill
                                      : searched_fill;
        if (m == '*') continue;  // drawn last, over its neighbours' edges
        cell(k, fill, "#888888", 0.5);
        value(k, false);
      }
    } else {
      int const low = std::clamp(at.left, 0, size_);
      // low is the lower limit here, so a range whose ends have crossed gets no middle region
      // instead of a negative width. The empty closed range with left 5 and right 4 ends at 5, so
      // low and high are both 5.
      int const high = std::clamp(rules.end(at.right), low, size_);
      span(0, low, less_fill, less_fill, 0.5);
      span(low, high, searched_fill, "#888888", 0.5);
      span(high, size_, greater_fill, greater_fill, 0.5);
    }
    // value() indexes the array with mid, so a mid outside it must not get that far.
    if (at.probed && at.mid >= 0 && at.mid < size_) {
      cell(at.mid, searched_fill, "#000000", 2.5);
      value(at.mid, true);
    }
    std::vector<check const*> checks;
    for (check const& made : at.invariant) checks.push_back(&made);
    for (check const& made : at.after) checks.push_back(&made);
    marks(checks);

    std::string words;
    // A failed check takes the place of the account of the probe; if several failed, the last one
    // is named.
    for (check const* made : checks)
      if (!made->holds) words = std::string(made->rule->text) + " fails";
    std::string const arrow = " \xE2\x86\x92 ";
    if (words.empty() && at.probed) {
      words = "mid " + number(at.mid) + ": ";
      for (std::size_t k = 0; k < at.compared.size(); ++k) {
        comparison const& made = at.compared[k];
        words += (k ? ", " : "") + described(made, values_, item_) +
                 (made.result ? " yes" : " no");
      }
      // The last comparison made decides where the probe leads. In the closed range, "less"
      // answered yes at mid 4 sets right to 3; answered no, it leads on to "greater", and a no
      // there means the item is met.
      lead const& decided = lead_of(rules, at, at.compared.size() - 1);
      if (decided.what == lead::kind::new_range)
        words += arrow + new_range_value(decided, at.mid);
      else if (decided.what == lead::kind::item_met)
        words += arrow + "found at " + number(at.mid);
    } else if (words.empty()) {
      words = "empty";
      // The final test of array[left], where the family has one and it was made. The upper bound's
      // rules have none, so its last row goes straight from "empty" to the answer.
      for (comparison const& made : at.compared)
        words += ": " + described(made, values_, item_) +
                 (made.result ? " yes" : " no");
      // The answer belongs under the last walk only: equal_range_2i has its pair once both walks
      // are done. The walks are told apart by address, so walked must be the element of
      // trace.walks itself and not a copy.
      if (trace.returned && &walked == &trace.walks.back())
        words += arrow + answer_text(trace);
    }
    // Failure is recognised by the word put in above, so a change to that wording has to be made
    // here as well.
    bool const fails = words.find(" fails") != std::string::npos;
    text(text_x_, y_ + 15, words,
         fails ? "fill=\"#d7301f\" font-weight=\"bold\"" : "");
    y_ += row_height;
  }

  search_set const& set_;
  std::vector<long> const& values_;
  long const item_;
  int const size_;
  bool per_cell_ = true;
  int cell_ = 0;
  bool show_values_ = false;
  int cells_x_ = 0;
  int marks_x_ = 0;
  int text_x_ = 0;
  int width_ = 0;
  // The top of the next row. Each part draws relative to it and then moves it down by its own
  // height, so its final value gives the height of the picture.
  int y_ = margin;
  std::ostringstream body_;
};

}  // namespace

// The heading comes first because it takes the space at the top, and write last because it needs
// the final size. The state of out is left for the caller to test, as run_svg_trace does after
// closing the file.
void write_svg(std::ostream& out, search_set const& set,
               std::vector<search_trace> const& traces,
               std::vector<long> const& values, long item) {
  picture drawing(set, values, item);
  drawing.heading();
  for (search_trace const& trace : traces) drawing.search(trace);
  drawing.write(out);
}

}  // namespace pelvarin_commands::tracing

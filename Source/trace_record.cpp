// The element type that reports each comparison, and the recorder that puts
// a search's comparisons together into its checks and probes, following the
// family of each walk it makes: numbers only, which the text and the picture
// show.

#include "trace.hpp"

#include <utility>

namespace pelvarin_commands::tracing {

// ---------------------------------------------------------------------------
// The element type
// ---------------------------------------------------------------------------

namespace {

observer* current_observer = nullptr;

bool reported(relation how, element const& a, element const& b, bool result) {
  if (current_observer != nullptr)
    current_observer->compared({how, a.position, b.position, result});
  return result;
}

bool is_item(int position) { return position == item_position; }

}  // namespace

bool operator==(comparison const& a, comparison const& b) {
  return a.how == b.how && a.left == b.left && a.right == b.right &&
         a.result == b.result;
}

observing::observing(observer& watcher) : previous_(current_observer) {
  current_observer = &watcher;
}

observing::~observing() { current_observer = previous_; }

bool operator<(element const& a, element const& b) {
  return reported(relation::less, a, b, a.value < b.value);
}

bool operator>(element const& a, element const& b) {
  return reported(relation::greater, a, b, a.value > b.value);
}

bool operator==(element const& a, element const& b) {
  return reported(relation::equal, a, b, a.value == b.value);
}

comparison comparison_run::at(int k) const {
  comparison made = first;
  if (!is_item(made.left)) made.left += k * stride;
  if (!is_item(made.right)) made.right += k * stride;
  return made;
}

std::vector<comparison> comparisons_of(
    std::vector<comparison_run> const& runs) {
  std::vector<comparison> all;
  for (comparison_run const& run : runs)
    for (int k = 0; k < run.count; ++k) all.push_back(run.at(k));
  return all;
}

namespace {

// Adds `made` to the last run of `runs` when it continues it.
void append(std::vector<comparison_run>& runs, comparison const& made) {
  if (!runs.empty()) {
    comparison_run& run = runs.back();
    comparison const& first = run.first;
    bool const same_kind = made.how == first.how &&
                           made.result == first.result &&
                           is_item(made.left) == is_item(first.left) &&
                           is_item(made.right) == is_item(first.right);
    if (same_kind && run.count == 1) {
      int const moved = is_item(first.left) ? made.right - first.right
                                            : made.left - first.left;
      if (moved != 0 && (is_item(first.left) || is_item(first.right) ||
                         made.right - first.right == moved)) {
        run.stride = moved;
        run.count = 2;
        return;
      }
    } else if (same_kind && run.at(run.count) == made) {
      ++run.count;
      return;
    }
  }
  runs.push_back({made, 1, 0});
}

// The position of the element that `made` reads; of neighbours, the first.
int element_read(comparison const& made) {
  return is_item(made.left) ? made.right : made.left;
}

// Whether a comparison of `runs` read the element at `position`.
bool read_before(std::vector<comparison_run> const& runs, int position) {
  for (comparison_run const& run : runs) {
    int const offset = position - element_read(run.first);
    if (run.stride == 0
            ? offset == 0
            : offset % run.stride == 0 && offset / run.stride >= 0 &&
                  offset / run.stride < run.count)
      return true;
  }
  return false;
}

// Which of its operands are elements; two elements are not always
// neighbours.
operands operands_of(comparison const& made) {
  if (is_item(made.left)) return operands::item_element;
  if (is_item(made.right)) return operands::element_item;
  return operands::neighbours;
}

// Whether `made` is a comparison of the kind `reads` makes, within its
// positions of the range `at`.
bool is_read_by(reading const& reads, comparison const& made,
                range_numbers const& at) {
  bool const neighbours = reads.order == operands::neighbours;
  if (made.how != reads.how || operands_of(made) != reads.order ||
      (neighbours && made.right != made.left + 1))
    return false;
  positions const where = reads.where(at);
  int const first = element_read(made);
  int const last = neighbours ? first + 1 : first;
  return where.first <= first && last <= where.last;
}

// ---------------------------------------------------------------------------
// Putting the comparisons together into checks and probes
// ---------------------------------------------------------------------------

// Follows one search through the comparisons it makes, walk after walk, by
// each walk's family description.  Each check that reads elements reads one
// kind of comparison and the checks come in a fixed order; where two
// neighbouring checks read the same kind, the positions tell them apart: a
// scan reads no position twice, and of a half-open walk's two scans against
// the item, one reads below `left`, the other from `right` on.  The ranges
// follow from the probes' positions and results.
class recorder final : public observer {
 public:
  recorder(search_trace& trace, int size, trace_handler const& failed)
      : trace_(trace), size_(size), failed_(failed) {
    trace_.entry.rule = &sorted_check;
  }

  void compared(comparison const& made) override {
    for (;;) {
      if (take(made)) return;
      if (!close()) {
        trace_.unplaced.push_back(made);
        return;
      }
    }
  }

  // The search returned `answer`: the checks it made after its last
  // comparison read no element.
  void finish(std::vector<int> answer) {
    while (close()) {
    }
    trace_.returned = true;
    trace_.answer = std::move(answer);
  }

 private:
  // The pieces of a search in their order; invariant, met and end are lists
  // of checks, read one after the other.
  enum class piece { entry, invariant, probe, met, end, final_test, done };

  walk const& current_walk() const { return *trace_.walks.back().route; }
  family_rules const& rules() const { return *current_walk().rules; }
  step& current_step() { return trace_.walks.back().steps.back(); }

  range_numbers numbers() const {
    if (trace_.walks.empty()) return {0, 0, 0, size_};
    step const& now = trace_.walks.back().steps.back();
    return {now.left, now.right, now.mid, size_};
  }

  // The check that the comparison at hand would belong to.
  check& current_check() {
    if (at_ == piece::entry) return trace_.entry;
    if (at_ == piece::invariant) return current_step().invariant.back();
    return current_step().after.back();
  }

  void fail() { failed_(trace_); }

  // Starts the check `rule` in `into`: a condition is decided at once.
  void begin_check(check_rule const& rule, std::vector<check>& into) {
    into.push_back({&rule, {}, true});
    if (rule.holds == nullptr) return;
    into.back().holds = rule.holds(numbers());
    if (!into.back().holds) fail();
  }

  // Goes to the checks of `list` (invariant, met or end).
  void begin_checks(piece list) {
    at_ = list;
    check_ = 0;
    next_check();
  }

  // Begins the check `check_` of the list at hand, or goes on past the list
  // after its last.
  void next_check() {
    std::vector<check_rule> const& list =
        at_ == piece::invariant ? rules().invariant
        : at_ == piece::met     ? rules().met_checks
                                : rules().end_checks;
    if (check_ == list.size()) {
      after_checks();
      return;
    }
    step& now = current_step();
    begin_check(list[check_],
                at_ == piece::invariant ? now.invariant : now.after);
  }

  // The last check of the list at hand has ended.
  void after_checks() {
    step const& now = current_step();
    if (at_ == piece::invariant && !rules().empty(now.left, now.right))
      at_ = piece::probe;
    else if (at_ == piece::invariant)
      begin_checks(piece::end);
    else if (at_ == piece::end && current_walk().final_test() != nullptr)
      at_ = piece::final_test;
    else
      next_walk();  // this one ended, or met the item
  }

  void begin_step(int left, int right) {
    std::vector<step>& steps = trace_.walks.back().steps;
    steps.push_back({});
    steps.back().left = left;
    steps.back().right = right;
    begin_checks(piece::invariant);
  }

  // Begins the search's next walk over the whole array, or ends the search
  // after its last.
  void next_walk() {
    std::vector<walk> const& walks = trace_.search->walks;
    std::size_t const next = trace_.walks.size();
    if (next == walks.size()) {
      at_ = piece::done;
      return;
    }
    trace_.walks.push_back({&walks[next], {}});
    begin_step(0, rules().whole_right(size_));
  }

  // A comparison that the check at hand reads, when it is a scan that still
  // holds and has not read that position before.
  bool take_into_check(comparison const& made) {
    check& into = current_check();
    check_rule const& rule = *into.rule;
    if (rule.holds != nullptr || !into.holds ||
        !is_read_by(rule.scan, made, numbers()) ||
        read_before(into.reads, element_read(made)))
      return false;
    append(into.reads, made);
    if (made.result == rule.fails_when) {
      into.holds = false;
      fail();
    }
    return true;
  }

  // The next of the probe's questions: the first sets `mid`, the others ask
  // about the same position.
  bool take_probe(comparison const& made) {
    step& now = current_step();
    std::size_t const asked = now.compared.size();
    if (asked == rules().probe.size()) return false;
    question const& next = rules().probe[asked];
    if (made.how != next.how || operands_of(made) != operands::item_element ||
        (asked > 0 && made.right != now.mid))
      return false;
    if (asked == 0) {
      now.probed = true;
      now.mid = made.right;
      begin_check(rules().mid_check, now.after);
    }
    now.compared.push_back(made);
    lead const& to = made.result ? next.yes : next.no;
    int const left = now.left;
    int const right = now.right;
    int const moved = now.mid + to.from_mid;
    switch (to.what) {
      case lead::kind::new_range:
        if (to.moves_left)
          begin_step(moved, right);
        else
          begin_step(left, moved);
        break;
      case lead::kind::item_met:
        begin_checks(piece::met);
        break;
      case lead::kind::next_question:
        break;
    }
    return true;
  }

  bool take_final_test(comparison const& made) {
    step& now = current_step();
    if (!now.compared.empty() ||
        !is_read_by(*current_walk().final_test(), made, numbers()))
      return false;
    now.compared.push_back(made);
    return true;
  }

  bool take(comparison const& made) {
    switch (at_) {
      case piece::entry:
      case piece::invariant:
      case piece::met:
      case piece::end:
        return take_into_check(made);
      case piece::probe:
        return take_probe(made);
      case piece::final_test:
        return take_final_test(made);
      case piece::done:
        return false;
    }
    return false;
  }

  // Ends the piece at hand and goes on to the next; false when the piece
  // cannot end before it has read something.
  bool close() {
    switch (at_) {
      case piece::entry:
        next_walk();
        return true;
      case piece::invariant:
      case piece::met:
      case piece::end:
        ++check_;
        next_check();
        return true;
      case piece::final_test:
        next_walk();
        return true;
      case piece::probe:
      case piece::done:
        return false;
    }
    return false;
  }

  search_trace& trace_;
  int const size_;
  trace_handler const& failed_;
  piece at_ = piece::entry;
  std::size_t check_ = 0;  // in the list of checks at hand
};

}  // namespace

// ---------------------------------------------------------------------------
// Tracing the searches
// ---------------------------------------------------------------------------

void trace_searches(search_set const& set, std::vector<long> const& values,
                    long item, trace_handler const& done,
                    trace_handler const& failed) {
  std::vector<element> array;
  array.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k)
    array.push_back({values[k], static_cast<int>(k)});
  element const traced_item{item, item_position};
  for (traced_search const& search : set.searches) {
    search_trace trace;
    trace.search = &search;
    trace.item = item;
    recorder follower(trace, static_cast<int>(values.size()), failed);
    std::vector<int> answer;
    {
      observing watching(follower);
      answer = search.run(array, traced_item);
    }
    follower.finish(std::move(answer));
    done(trace);
  }
}

}  // namespace pelvarin_commands::tracing

// Accessible names from the template: a grid's row labels and column headers, and the labels beside or above controls.
#include "platform/qt/accessible/AccessibleNames.h"

#include <QWidget>
#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "platform/qt/ControlProc.h"
#include "platform/qt/controls/Static.h"
#include "platform/qt/controls/WindowClass.h"
#include "platform/qt/Window.h"
#include "platform/qt/accessible/AccessiblePart.h"

namespace platform {
namespace {

// A control's place as the template gives it, in pixels; for a combo box the field, not the dropped list.
struct Place {
  HWND__* window = nullptr;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  QString label;                                 // a static's text as shown; empty for any other control

  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

bool IsCaptionedButton(const Place& place) {
  return ClassOf(*place.window).button && !TextOf(place.window).isEmpty();
}

// Controls the derivation names: those that can take the focus, and statics the program addresses by number.
bool NeedsName(const Place& place) {
  if (ClassOf(*place.window).labelText) return IsOutput(*place.window);
  return ClassOf(*place.window).takesFocus && !IsCaptionedButton(place);
}

bool OnSameLine(const Place& a, const Place& b) {
  const auto centreWithin = [](const Place& p, const Place& in) {
    return p.CentreY() >= in.top && p.CentreY() < in.bottom;
  };
  return centreWithin(a, b) || centreWithin(b, a);
}

int HorizontalGap(const Place& a, const Place& b) { return std::max({0, a.left - b.right, b.left - a.right}); }

class Layout {
 public:
  explicit Layout(std::vector<Place> places) : m_places(std::move(places)) {
    for (const Place& place : m_places) {
      if (!place.label.isEmpty()) m_labels.push_back(&place);
    }
  }
  // The labels point into the places.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  const std::vector<Place>& Places() const { return m_places; }

  // Whether a control other than a and b lies in the rectangle; group boxes frame others and never count.
  bool Clear(const Place& a, const Place& b, int left, int top, int right, int bottom) const {
    if (left >= right || top >= bottom) return true;
    return std::none_of(m_places.begin(), m_places.end(), [&](const Place& other) {
      return &other != &a && &other != &b && !ClassOf(*other.window).framesGroup && other.left < right &&
             other.right > left && other.top < bottom && other.bottom > top;
    });
  }

  // The label on the control's line, to its left if there is one, else to its right; with `adjacent`, only
  // one with nothing between it and the control; with `rightOnly`, only one to its right.
  const Place* LabelOnLine(const Place& control, bool adjacent, bool rightOnly = false) const {
    const Place* best = nullptr;
    bool bestLeft = false;
    int bestGap = std::numeric_limits<int>::max();
    for (const Place* candidate : m_labels) {
      const Place& label = *candidate;
      if (&label == &control || !OnSameLine(label, control)) continue;
      const bool left = label.CentreX() < control.left;
      if (!left && label.CentreX() <= control.right) continue;
      if (left && rightOnly) continue;
      const int gap = HorizontalGap(label, control);
      if (adjacent && !Clear(label, control, left ? label.right : control.right, control.top,
                             left ? control.left : label.left, control.bottom)) {
        continue;
      }
      if (best == nullptr || (left && !bestLeft) || (left == bestLeft && gap < bestGap)) {
        best = &label;
        bestLeft = left;
        bestGap = gap;
      }
    }
    return best;
  }

  // The nearest label above the control that overlaps it horizontally with nothing in between.
  const Place* LabelAbove(const Place& control) const {
    const Place* best = nullptr;
    for (const Place* candidate : m_labels) {
      const Place& label = *candidate;
      if (&label == &control || label.bottom > control.top) continue;
      if (label.right <= control.left || label.left >= control.right) continue;
      if (!Clear(label, control, std::min(label.left, control.left), label.bottom, std::max(label.right, control.right),
                 control.top)) {
        continue;
      }
      if (best == nullptr || label.bottom > best->bottom) best = &label;
    }
    return best;
  }

  // A column is two or more controls of one kind at the same x and width in the template. Its header is the
  // label above its top control with nothing in between, the nearest one sideways; none when its other members
  // have labels of their own above them (a stack of captioned fields, not a grid).
  const Place* ColumnHeader(const Place& control) const {
    // Every member of a column has the same header: it is worked out once.
    const auto key = std::make_tuple(static_cast<int>(control.window->kind), control.left, control.right);
    if (const auto found = m_headers.find(key); found != m_headers.end()) return found->second;
    return m_headers[key] = FindColumnHeader(control);
  }

 private:
  const Place* FindColumnHeader(const Place& control) const {
    std::vector<const Place*> column;
    for (const Place& other : m_places) {
      if (other.window->kind == control.window->kind && other.left == control.left && other.right == control.right) {
        column.push_back(&other);
      }
    }
    if (column.size() < 2) return nullptr;
    const Place* top =
        *std::min_element(column.begin(), column.end(), [](const Place* a, const Place* b) { return a->top < b->top; });
    for (const Place* member : column) {
      if (member != top && LabelAbove(*member) != nullptr) return nullptr;
    }

    const Place* best = nullptr;
    auto bestScore = std::make_pair(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    for (const Place* candidate : m_labels) {
      const Place& label = *candidate;
      if (label.bottom > top->top) continue;
      if (!Clear(label, *top, std::min(label.left, top->left), label.bottom, std::max(label.right, top->right),
                 top->top)) {
        continue;
      }
      const auto score = std::make_pair(HorizontalGap(label, *top), top->top - label.bottom);
      if (score < bestScore) {
        best = &label;
        bestScore = score;
      }
    }
    return best;
  }

  std::vector<Place> m_places;
  std::vector<const Place*> m_labels;
  mutable std::map<std::tuple<int, int, int>, const Place*> m_headers;
};

}  // namespace

namespace {

QString SpokenHeader(const QString& header, const SpokenHeaders& spokenHeaders) {
  const QString trimmed = header.trimmed();
  for (const auto& [written, spoken] : spokenHeaders) {
    if (trimmed == FromUtf8(written.c_str())) return FromUtf8(spoken.c_str());
  }
  if (trimmed.size() >= 2 && trimmed[0].isUpper() && trimmed[1].isUpper()) return trimmed;
  QString spoken = trimmed;
  if (!spoken.isEmpty()) spoken[0] = spoken[0].toLower();
  return spoken;
}

}  // namespace

void NameControls(HWND__& dialog, const SpokenHeaders& spokenHeaders) {
  std::vector<Place> places;
  places.reserve(dialog.Dialog().children.size());
  for (const auto& child : dialog.Dialog().children) {
    HWND__* window = child.get();
    Place place;
    place.window = window;
    place.left = window->templateRect.left();
    place.top = window->templateRect.top();
    place.right = place.left + window->templateRect.width();
    place.bottom = place.top + window->templateRect.height();
    if (ClassOf(*window).labelText) place.label = ShownText(window->caption, window->style).trimmed();
    places.push_back(place);
  }
  const Layout layout(std::move(places));

  for (const Place& place : layout.Places()) {
    if (!NeedsName(place) || place.window->widget == nullptr) continue;
    // A static the program writes to keeps its text as its name; it only gets its caption.
    const bool output = ClassOf(*place.window).labelText;
    if (const Place* header = output ? nullptr : layout.ColumnHeader(place)) {
      if (AccessiblePart& heading = AccessiblePartFor(*header->window); heading.heads == nullptr) heading.heads = place.window;
      const Place* row = layout.LabelOnLine(place, false);
      place.window->widget->setAccessibleName(
          row != nullptr ? row->label + QLatin1Char(' ') + SpokenHeader(header->label, spokenHeaders) : header->label);
      continue;
    }
    const Place* own = layout.LabelOnLine(place, true);
    if (own == nullptr) own = layout.LabelAbove(place);
    if (own == nullptr) continue;
    if (!output) place.window->widget->setAccessibleName(own->label);
    if (AccessiblePart& label = AccessiblePartFor(*own->window); label.labels == nullptr) label.labels = place.window;
    // What follows a field on its line is its unit ("GByte"), which a screen reader gives after the name.
    if (ClassOf(*place.window).hasUnit) {
      if (const Place* unit = layout.LabelOnLine(place, true, true)) {
        place.window->widget->setAccessibleDescription(unit->label);
      }
    }
  }
}

}  // namespace platform

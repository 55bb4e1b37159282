// Checks that a dialog's texts fit: each inside its place and clear of the other controls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/testing/DialogDriver.h"

inline bool Intersect(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Every text lies inside its place and touches no other control (group boxes frame the others and statics
// without a text draw nothing, so neither counts).
inline void ExpectTextsFitAndKeepClear(const DialogDriver& driver, bool allWhole = true) {
  const std::vector<DialogDriver::TextPlace> texts = driver.TextPlaces();
  ASSERT_FALSE(texts.empty());
  const std::vector<RECT> places = driver.ControlPlaces();
  for (const auto& text : texts) {
    SCOPED_TRACE(text.shown);
    if (allWhole) {
      EXPECT_FALSE(text.cut);
    }
    if (text.kind == "group") continue;
    EXPECT_TRUE(Inside(text.ink, text.place));
    for (const RECT& other : places) {
      const bool own = other.left == text.place.left && other.top == text.place.top;
      if (own) continue;
      // A static draws only its text; another control owns its whole place.
      const bool otherIsText = std::any_of(texts.begin(), texts.end(), [&](const DialogDriver::TextPlace& t) {
        return t.kind == "static" && t.place.left == other.left && t.place.top == other.top &&
               Intersect(text.ink, t.ink);
      });
      const bool otherIsStatic = std::any_of(texts.begin(), texts.end(), [&](const DialogDriver::TextPlace& t) {
        return t.kind == "static" && t.place.left == other.left && t.place.top == other.top;
      });
      EXPECT_FALSE(otherIsStatic ? otherIsText : Intersect(text.ink, other));
    }
  }
}

#pragma once
// A window's card and what it shows: the card holds every shown piece, with no empty band in it
// (a gap between two pieces above or below one another, or under the last, over an eighth of
// the card's height, or over `band` units where a window asks for closer pieces). Windows that
// drop a part in one state (a button, a machine) show a shorter card of their own then.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/ui/UIWindowBase.h"

namespace test {

// `cards`: the cards, of which exactly one shows; `pieces`: the nodes that may show; `find`
// looks a name up.
inline void ExpectTheCardFitsWhatShowsBy(const std::function<eng::Node*(const char*)>& find,
                                         std::initializer_list<const char*> cards,
                                         std::initializer_list<const char*> pieces, float band) {
  eng::Node* shown = nullptr;
  int showing = 0;
  for (const char* name : cards)
    if (eng::Node* c = find(name); c && c->ActiveInHierarchy()) {
      shown = c;
      ++showing;
    }
  ASSERT_EQ(showing, 1) << "one card at a time";
  const eng::Rect card = shown->WorldRect();
  std::vector<std::pair<float, float>> spans;  // bottom, top of each shown piece
  for (const char* name : pieces) {
    eng::Node* n = find(name);
    if (!n || !n->ActiveInHierarchy()) continue;
    const eng::Rect r = n->WorldRect();
    EXPECT_GE(r.y, card.y - 1) << name << " within the card";
    EXPECT_LE(r.y + r.height, card.y + card.height + 1) << name << " within the card";
    spans.emplace_back(r.y, r.y + r.height);
  }
  ASSERT_GE(spans.size(), 3u);
  std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  const float most = band > 0 ? std::min(band, card.height / 8) : card.height / 8;
  float reached = spans.front().first;  // the lowest point covered so far, from the top
  for (const auto& [bottom, top] : spans) {
    EXPECT_LE(reached - top, most) << "an empty band above a piece at " << top;
    reached = std::min(reached, bottom);
  }
  EXPECT_LE(reached - card.y, most) << "an empty band at the bottom of the card";
}

// A window's cards and pieces, by the names the window collects.
inline void ExpectTheCardFitsWhatShows(UIWindowBase* w, std::initializer_list<const char*> cards,
                                       std::initializer_list<const char*> pieces, float band = 0) {
  ExpectTheCardFitsWhatShowsBy([w](const char* name) { return w->GetObject(name); }, cards, pieces, band);
}

// The same below `root` (an overlay a window makes of a template of its own), by name anywhere
// under it.
inline void ExpectTheCardFitsWhatShows(eng::Node* root, std::initializer_list<const char*> cards,
                                       std::initializer_list<const char*> pieces, float band = 0) {
  ExpectTheCardFitsWhatShowsBy([root](const char* name) { return root->FindDeep(name); }, cards, pieces, band);
}

}  // namespace test

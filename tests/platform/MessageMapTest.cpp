// Message maps: lookup by message, code and control number along the chain of base classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Framework.h"

namespace {

// Checks how a message finds its handler: each target keeps a table of entries, and a lookup that
// fails in the derived table goes on to the base table. Command and the tests build a MessageArgs
// and hand it to platform::DispatchToMap, which says whether an entry matched. The handlers append
// to the calls list that both targets share through inheritance, so the list shows which handler
// ran and with which number.
class CBaseTarget : public CCmdTarget {
 public:
  std::vector<std::string> calls;

  afx_msg void OnBaseOnly() { calls.push_back("base only"); }
  afx_msg void OnShared() { calls.push_back("base shared"); }
  afx_msg void OnRange(UINT nId) { calls.push_back("range " + std::to_string(nId)); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
  ON_COMMAND(10, &CBaseTarget::OnBaseOnly)
  ON_COMMAND(11, &CBaseTarget::OnShared)
  ON_COMMAND_RANGE(20, 29, &CBaseTarget::OnRange)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
 public:
  afx_msg void OnShared() { calls.push_back("derived shared"); }
  afx_msg void OnSelChange() { calls.push_back("selchange"); }
  // Writes the answer through pResult, so the caller must supply a place for it; the notification
  // test passes the address of its own result.
  afx_msg void OnReleased(NMHDR* pNMHDR, LRESULT* pResult) {
    calls.push_back("released " + std::to_string(pNMHDR->idFrom));
    *pResult = 5;
  }
  afx_msg void OnReleasedRange(UINT nId, NMHDR*, LRESULT*) { calls.push_back("released range " + std::to_string(nId)); }
  // Doubles lParam so that the test can tell a returned value from an argument merely passed
  // along: 21 goes in and 42 comes out.
  afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
    calls.push_back("user " + std::to_string(wParam));
    return lParam * 2;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
  ON_COMMAND(11, &CDerivedTarget::OnShared)
  ON_CBN_SELCHANGE(30, &CDerivedTarget::OnSelChange)
  ON_NOTIFY(NM_RELEASEDCAPTURE, 40, &CDerivedTarget::OnReleased)
  ON_NOTIFY_RANGE(NM_RELEASEDCAPTURE, 41, 45, &CDerivedTarget::OnReleasedRange)
  ON_MESSAGE(WM_USER + 1, &CDerivedTarget::OnUser)
END_MESSAGE_MAP()

// A handler of the wrong signature cannot go into an entry.
static_assert(platform::HandlerOf<&CDerivedTarget::OnSelChange, void()>);
// OnRange takes the control number, so it does not fit an entry whose handler is called without
// arguments.
static_assert(!platform::HandlerOf<&CDerivedTarget::OnRange, void()>);
static_assert(!platform::HandlerOf<&CDerivedTarget::OnSelChange, void(NMHDR*, LRESULT*)>);
static_assert(!platform::HandlerOf<&CDerivedTarget::OnUser, void(UINT, LPARAM)>);

// Packs a command as Windows does, with the control number in the low word of wParam and the
// notification code in the high word. Both also go to the lookup as separate arguments.
bool Command(CCmdTarget& target, UINT code, UINT id) {
  const platform::MessageArgs args{WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0, nullptr};
  return platform::DispatchToMap(target, WM_COMMAND, code, id, args);
}

TEST(MessageMapTest, CommandsFindTheMostDerivedEntryThroughTheChain) {
  struct Case {
    const char* name;
    UINT code;
    UINT id;
    bool handled;
    const char* call;
  };
  const Case cases[] = {
      {"derived entry hides the base one", BN_CLICKED, 11, true, "derived shared"},
      {"base entry through the chain", BN_CLICKED, 10, true, "base only"},
      {"range gets the control number", BN_CLICKED, 27, true, "range 27"},
      {"range ends where it says", BN_CLICKED, 30, false, ""},
      {"notification code must match", CBN_SELCHANGE, 30, true, "selchange"},
      {"other notification of the same control", CBN_DROPDOWN, 30, false, ""},
      {"no entry at all", BN_CLICKED, 99, false, ""},
  };
  for (const Case& c : cases) {
    // A fresh target for each case, so calls holds at most the one entry that this case added.
    CDerivedTarget target;
    EXPECT_EQ(Command(target, c.code, c.id), c.handled) << c.name;
    EXPECT_EQ(target.calls, c.handled ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.name;
  }
}

TEST(MessageMapTest, BaseClassSeesOnlyItsOwnTable) {
  CBaseTarget target;
  EXPECT_TRUE(Command(target, BN_CLICKED, 11));
  EXPECT_FALSE(Command(target, CBN_SELCHANGE, 30));
  EXPECT_EQ(target.calls, std::vector<std::string>{"base shared"});
}

TEST(MessageMapTest, NotificationsGetTheHeaderAndAnswerThroughTheResult) {
  CDerivedTarget target;
  // 40 has its own entry, 43 lies within 41 to 45, and 46 is just past the end of that range.
  for (UINT id : {40u, 43u, 46u}) {
    NMHDR header;
    header.idFrom = id;
    header.code = NM_RELEASEDCAPTURE;
    LRESULT result = 0;
    const platform::MessageArgs args{WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header), &result};
    const bool handled = platform::DispatchToMap(target, WM_NOTIFY, NM_RELEASEDCAPTURE, id, args);
    EXPECT_EQ(handled, id != 46u) << id;
    // Only OnReleased writes to the result; the range handler for 43 leaves the 0 it was given.
    EXPECT_EQ(result, id == 40u ? 5 : 0) << id;
  }
  EXPECT_EQ(target.calls, (std::vector<std::string>{"released 40", "released range 43"}));
}

TEST(MessageMapTest, OtherMessagesMatchByMessageAndReturnTheHandlersResult) {
  CDerivedTarget target;
  LRESULT result = 0;
  const platform::MessageArgs args{WM_USER + 1, 3, 21, nullptr};
  EXPECT_TRUE(platform::DispatchToMap(target, WM_USER + 1, 0, 0, args, &result));
  EXPECT_EQ(result, 42);
  // Nothing may be added to calls here, which the comparison below confirms by expecting a single
  // entry.
  EXPECT_FALSE(platform::DispatchToMap(target, WM_USER + 2, 0, 0, args, &result));
  EXPECT_EQ(target.calls, std::vector<std::string>{"user 3"});
}

}  // namespace

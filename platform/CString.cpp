// CString operations; formatting is PrintfFormat's, strings come from the embedded resource script.
#include "platform/CString.h"

#include <string_view>

#include "platform/PrintfFormat.h"
#include "platform/port/Translation.h"
#include "platform/rc/EmbeddedResources.h"

// A null pointer empties the text, so assigning null and assigning "" leave the same state.
CString& CString::operator=(const char* text) {
  m_text = text != nullptr ? text : "";  // std::string assignment copes with text pointing into m_text
  return *this;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(const char* text) {
  // Null appends nothing and keeps the text, unlike assignment, where null clears it.
  if (text != nullptr) m_text += text;
  return *this;
}

CString& CString::operator+=(char c) {
  m_text += c;
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
  // The translated format is a temporary that lives until the whole statement ends, so its c_str()
  // stays valid while FormatPrintf reads it.
  m_text = platform::FormatPrintf(platform::TranslatedFormat(format).c_str(), args);  // formatted apart first: the arguments may be this very text
}

// An unknown id returns FALSE and leaves the previous text in place, so callers must check the
// result before using the string.
BOOL CString::LoadString(UINT id) {
  const auto& strings = platform::Resources().strings;
  const auto it = strings.find(static_cast<int>(id));
  if (it == strings.end()) return FALSE;
  m_text = platform::TranslatedText(it->second);
  return TRUE;
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

// A null b yields a plain copy of a, because the += it relies on ignores null.
CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}

namespace {
// Borrows the characters without copying, so the view must not outlive s or a change to it.
std::string_view View(const CString& s) { return {s.GetString(), static_cast<std::size_t>(s.GetLength())}; }
// Building a string_view from null is undefined, so null becomes an empty view and compares equal
// to an empty CString.
std::string_view View(const char* s) { return s != nullptr ? std::string_view(s) : std::string_view(); }
}  // namespace

bool operator==(const CString& a, const CString& b) { return View(a) == View(b); }
bool operator==(const CString& a, const char* b) { return View(a) == View(b); }
bool operator==(const char* a, const CString& b) { return View(a) == View(b); }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
